#pragma once

#include <string>
#include <vector>

#include "engine/core/EntityList.h"
#include "engine/stores/RecordRef.h"
#include "game/persistence/StoreKeys.h"

namespace engine {
class Entity;
class FieldVisitor;
class SaveStore;
class Scene;
}  // namespace engine

namespace game {

// A manager's share of the save, described once and walked in three directions: written to the
// save store, read back from it, or shown in the headless driver's state dump under the fields'
// own names. A manager lists its saved fields as pairs of a key and a field,
//
//     void PowerUps::Persist(SaveArchive& a) {
//         a.Field(keys::TeamBoosts, "teamBoosts", teamBoosts);
//         ...
//     }
//
// and calls Persist from its save, its load and its VisitFields; when and whether it saves
// stays the manager's own business. Reading leaves a field as it is when its key is absent, so
// a field's own value is its default; a number outside its key's range is reported and not
// taken either.
class SaveArchive {
public:
    static SaveArchive Saving(engine::SaveStore& saves);
    static SaveArchive Loading(engine::Scene& scene);
    static SaveArchive Showing(engine::FieldVisitor& visitor);

    bool IsSaving() const { return direction_ == Direction::Save; }
    bool IsLoading() const { return direction_ == Direction::Load; }

    void Field(const SaveKey<bool>& key, const char* field, bool& value);
    void Field(const SaveKey<int>& key, const char* field, int& value);
    void Field(const SaveKey<float>& key, const char* field, float& value);
    void Field(const SaveKey<std::string>& key, const char* field, std::string& value);
    void Field(const SaveKey<std::vector<float>>& key, const char* field,
               std::vector<float>& values);
    // A key another class writes: read back and shown here, never written from here.
    void ReadOnly(const SaveKey<int>& key, const char* field, int& value);
    // A list of entities kept by handle. Written with the state of each live entry (an entry
    // made with the scene rather than from a template cannot be recreated and is written as an
    // empty place); read back as entities recreated under `parent`, where an entry that did not
    // come back leaves an empty handle for the manager to drop or fill; shown with each entity's
    // fields. A key the save lacks leaves the list as it is.
    void Entities(const SaveKey<engine::EntityList>& key, const char* field,
                  engine::EntityList& list, engine::Entity& parent);
    // A list written for the record and never read back (entries made with the scene are
    // written as empty places here too).
    void Entities(const SaveKey<engine::EntityList>& key, const char* field,
                  const std::vector<engine::Entity*>& list);
    // Content records by identity. Reading replaces `records` and returns true when the save
    // holds the key; the other directions return false and leave the showing to the manager,
    // which knows how its records read best.
    bool Records(const SaveKey<std::vector<engine::RecordRef>>& key,
                 std::vector<engine::RecordRef>& records);

private:
    enum class Direction { Save, Load, Show };
    // `loaded` when the key admits it, else `current` (and the store reports the key).
    template <class T>
    T Admitted(const SaveKey<T>& key, T loaded, T current);
    SaveArchive(Direction direction, engine::SaveStore* saves, engine::Scene* scene,
                engine::FieldVisitor* visitor);

    Direction direction_;
    engine::SaveStore* saves_;
    engine::Scene* scene_;
    engine::FieldVisitor* visitor_;
};

}  // namespace game
