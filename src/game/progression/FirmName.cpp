#include "game/progression/FirmName.h"

#include "engine/stores/PreferenceStore.h"

namespace game {

std::string FirmName::Display(const engine::PreferenceStore& preferences) {
    return preferences.GetString(preferenceKey, "") + suffix;
}

}  // namespace game
