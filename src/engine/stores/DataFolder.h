#pragma once

#include <string>

namespace engine {

// Where the stores keep their files when no folder is given: $XDG_DATA_HOME/capstake, else
// $HOME/.local/share/capstake, else ./capstake-data. A relative $XDG_DATA_HOME is ignored, as
// the convention asks.
std::string DefaultDataFolder();

}  // namespace engine
