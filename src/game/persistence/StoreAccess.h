#pragma once

#include <optional>
#include <string>

#include "engine/stores/RecordRef.h"
#include "game/persistence/StoreKeys.h"

namespace engine {
class PreferenceStore;
class SaveStore;
}  // namespace engine

namespace game {

// One key read or written at the moment it matters (a record beaten, a preference changed),
// outside a manager's Persist walk. The key's type chooses the store's call, so a key can only be
// read and written as what it holds.
class StoreAccess {
public:
    static bool Read(const engine::SaveStore& saves, const SaveKey<bool>& key, bool fallback);
    // A number outside the key's range is reported and reads as the fallback.
    static int Read(const engine::SaveStore& saves, const SaveKey<int>& key, int fallback);
    static float Read(const engine::SaveStore& saves, const SaveKey<float>& key, float fallback);
    static std::optional<engine::RecordRef> Read(const engine::SaveStore& saves,
                                                 const SaveKeyFamily<engine::RecordRef>& key,
                                                 const std::string& member);
    static void Write(engine::SaveStore& saves, const SaveKey<bool>& key, bool value);
    static void Write(engine::SaveStore& saves, const SaveKey<int>& key, int value);
    static void Write(engine::SaveStore& saves, const SaveKey<float>& key, float value);
    static void Write(engine::SaveStore& saves, const SaveKeyFamily<engine::RecordRef>& key,
                      const std::string& member, const engine::RecordRef& record);

    // Preferences, each with the default every reader uses.
    static float Read(const engine::PreferenceStore& preferences, const PreferenceKey<float>& key);
    static int Read(const engine::PreferenceStore& preferences, const PreferenceKey<int>& key);
    static std::string Read(const engine::PreferenceStore& preferences,
                            const PreferenceKey<const char*>& key);
    static void Write(engine::PreferenceStore& preferences, const PreferenceKey<int>& key,
                      int value);
    static void Write(engine::PreferenceStore& preferences, const PreferenceKey<float>& key,
                      float value);
    static void Write(engine::PreferenceStore& preferences, const PreferenceKey<const char*>& key,
                      const std::string& value);
};

}  // namespace game
