/*
 * Builds the default folder path from the environment without creating the folder; an empty HOME
 * counts as unset and gives the relative path.
 */
#include "engine/stores/DataFolder.h"

#include <cstdlib>

namespace engine {

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') {
        return std::string(dataHome) + "/capstake";
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') {
        return std::string(home) + "/.local/share/capstake";
    }
    return "./capstake-data";
}

}  // namespace engine
