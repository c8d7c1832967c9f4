#pragma once

#include <string>

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace game {

// How every text names the player's firm: the preference "FirmName" followed by " Capstake",
// so an empty name still reads " Capstake".
class FirmName {
public:
    static constexpr const char* suffix = " Capstake";

    static std::string Display(const engine::PreferenceStore& preferences);
};

}  // namespace game
