/*
 * Passes single typed reads and writes on to the save store or the preference store, the overload
 * chosen by the key's type. Numbers from a save are checked against the key's range when read, not
 * when written; flags, records and preferences are taken as the store gives them. The caller
 * supplies a save key's fallback, while a preference key carries its own.
 */
#include "game/persistence/StoreAccess.h"

#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveStore.h"

namespace game {

bool StoreAccess::Read(const engine::SaveStore& saves, const SaveKey<bool>& key, bool fallback) {
    return saves.LoadFlag(key.name, fallback);
}

int StoreAccess::Read(const engine::SaveStore& saves, const SaveKey<int>& key, int fallback) {
    const int value = saves.LoadInt(key.name, fallback);
    // Turns, for example, admits 0 to 100000000, so a stored -3 is reported and the caller gets
    // its fallback.
    if (key.Admits(value)) {
        return value;
    }
    saves.ReportOutOfRange(key.name);
    return fallback;
}

float StoreAccess::Read(const engine::SaveStore& saves, const SaveKey<float>& key, float fallback) {
    const float value = saves.LoadFloat(key.name, fallback);
    // NaN fails both comparisons in Admits and infinity lies beyond the limits, so neither gets
    // into the game's sums.
    if (key.Admits(static_cast<double>(value))) {
        return value;
    }
    saves.ReportOutOfRange(key.name);
    return fallback;
}

std::optional<engine::RecordRef> StoreAccess::Read(const engine::SaveStore& saves,
                                                   const SaveKeyFamily<engine::RecordRef>& key,
                                                   const std::string& member) {
    // The family's prefix and the member are joined without a separator: "StartupData" and "Kite"
    // make "StartupDataKite". Write has to be given the same member for the record to be found.
    return saves.LoadRecord(key.For(member));
}

void StoreAccess::Write(engine::SaveStore& saves, const SaveKey<bool>& key, bool value) {
    saves.SaveFlag(key.name, value);
}

void StoreAccess::Write(engine::SaveStore& saves, const SaveKey<int>& key, int value) {
    saves.SaveInt(key.name, value);
}

void StoreAccess::Write(engine::SaveStore& saves, const SaveKey<float>& key, float value) {
    saves.SaveFloat(key.name, value);
}

void StoreAccess::Write(engine::SaveStore& saves, const SaveKeyFamily<engine::RecordRef>& key,
                        const std::string& member, const engine::RecordRef& record) {
    saves.SaveRecord(key.For(member), record);
}

float StoreAccess::Read(const engine::PreferenceStore& preferences,
                        const PreferenceKey<float>& key) {
    return preferences.GetFloat(key.name, key.fallback);
}

int StoreAccess::Read(const engine::PreferenceStore& preferences, const PreferenceKey<int>& key) {
    return preferences.GetInt(key.name, key.fallback);
}

std::string StoreAccess::Read(const engine::PreferenceStore& preferences,
                              const PreferenceKey<const char*>& key) {
    return preferences.GetString(key.name, key.fallback);
}

void StoreAccess::Write(engine::PreferenceStore& preferences, const PreferenceKey<int>& key,
                        int value) {
    preferences.SetInt(key.name, value);
}

void StoreAccess::Write(engine::PreferenceStore& preferences, const PreferenceKey<float>& key,
                        float value) {
    preferences.SetFloat(key.name, value);
}

void StoreAccess::Write(engine::PreferenceStore& preferences, const PreferenceKey<const char*>& key,
                        const std::string& value) {
    preferences.SetString(key.name, value);
}

}  // namespace game
