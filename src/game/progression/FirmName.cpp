/*
 * Builds the firm's display name from the stored preference, read afresh on each call.
 */
#include "game/progression/FirmName.h"

#include "game/persistence/StoreAccess.h"

namespace game {

std::string FirmName::Display(const engine::PreferenceStore& preferences) {
    return StoreAccess::Read(preferences, keys::FirmName) + suffix;
}

}  // namespace game
