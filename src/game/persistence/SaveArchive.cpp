/*
 * Walks a manager's fields in one direction, fixed when the archive is made by Saving, Loading or
 * Showing. Each call switches on that direction and goes to the save store or to the visitor, so
 * one list of fields serves all three uses. Loading hands the field's present value to the store
 * as the default, and numbers then pass the key's range check before they are taken. Lists are
 * loaded aside first, so a load that is refused or finds nothing leaves the old contents whole.
 */
#include "game/persistence/SaveArchive.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/stores/SaveStore.h"

namespace game {
namespace {

// An entity made with the scene rather than from a template cannot be recreated on load, so it
// is written as an empty place, which every reader drops.
std::vector<engine::Entity*> Recreatable(std::vector<engine::Entity*> entries) {
    // The list is a copy, so the caller's entries are untouched. Entries are blanked rather than
    // erased, which keeps the others at their positions.
    for (engine::Entity*& entry : entries) {
        if (entry != nullptr && entry->TemplateName().empty()) {
            entry = nullptr;
        }
    }
    return entries;
}

}  // namespace

// Shared by the int and float fields. The value is widened to double for the range check; if a key
// admits 0 to 10, a loaded 12 is reported and a field holding 3 stays 3.
template <class T>
T SaveArchive::Admitted(const SaveKey<T>& key, T loaded, T current) {
    if (key.Admits(static_cast<double>(loaded))) {
        return loaded;
    }
    saves_->ReportOutOfRange(key.name);
    return current;
}

// Pointers a direction does not use are null: saving has just the store, loading the store and the
// scene, showing just the visitor. A new branch must keep to the pointers its direction has.
SaveArchive::SaveArchive(Direction direction, engine::SaveStore* saves, engine::Scene* scene,
                         engine::FieldVisitor* visitor)
    : direction_(direction), saves_(saves), scene_(scene), visitor_(visitor) {}

SaveArchive SaveArchive::Saving(engine::SaveStore& saves) {
    return SaveArchive(Direction::Save, &saves, nullptr, nullptr);
}

SaveArchive SaveArchive::Loading(engine::Scene& scene) {
    // The store is the scene's own, and the scene is kept as well because entities are recreated
    // in it.
    return SaveArchive(Direction::Load, &scene.Saves(), &scene, nullptr);
}

SaveArchive SaveArchive::Showing(engine::FieldVisitor& visitor) {
    return SaveArchive(Direction::Show, nullptr, nullptr, &visitor);
}

void SaveArchive::Field(const SaveKey<bool>& key, const char* field, bool& value) {
    switch (direction_) {
        case Direction::Save:
            saves_->SaveFlag(key.name, value);
            break;
        case Direction::Load:
            // Flags and strings skip Admitted, as the range check is for numbers.
            value = saves_->LoadFlag(key.name, value);
            break;
        case Direction::Show:
            visitor_->Field(field, value);
            break;
    }
}

void SaveArchive::Field(const SaveKey<int>& key, const char* field, int& value) {
    switch (direction_) {
        case Direction::Save:
            saves_->SaveInt(key.name, value);
            break;
        case Direction::Load:
            value = Admitted(key, saves_->LoadInt(key.name, value), value);
            break;
        case Direction::Show:
            visitor_->Field(field, value);
            break;
    }
}

void SaveArchive::Field(const SaveKey<std::string>& key, const char* field, std::string& value) {
    switch (direction_) {
        case Direction::Save:
            saves_->SaveString(key.name, value);
            break;
        case Direction::Load:
            value = saves_->LoadString(key.name, value);
            break;
        case Direction::Show:
            visitor_->Field(field, value);
            break;
    }
}

void SaveArchive::Field(const SaveKey<float>& key, const char* field, float& value) {
    switch (direction_) {
        case Direction::Save:
            saves_->SaveFloat(key.name, value);
            break;
        case Direction::Load:
            value = Admitted(key, saves_->LoadFloat(key.name, value), value);
            break;
        case Direction::Show:
            visitor_->Field(field, value);
            break;
    }
}

void SaveArchive::Field(const SaveKey<std::vector<float>>& key, const char* field,
                        std::vector<float>& values) {
    switch (direction_) {
        case Direction::Save:
            saves_->SaveFloats(key.name, values);
            break;
        case Direction::Load: {
            // Loaded into a local list so that one bad element refuses the whole: with 1, 2 and an
            // inadmissible third, `values` keeps all its old elements. Returning at the first bad
            // one reports the key once.
            std::vector<float> loaded = saves_->LoadFloats(key.name, values);
            for (float v : loaded) {
                if (!key.Admits(static_cast<double>(v))) {
                    saves_->ReportOutOfRange(key.name);
                    return;
                }
            }
            values = std::move(loaded);
            break;
        }
        case Direction::Show:
            visitor_->Field(field, values);
            break;
    }
}

void SaveArchive::ReadOnly(const SaveKey<int>& key, const char* field, int& value) {
    // Showing and loading share the ordinary path, range check included; saving falls through
    // without touching the store.
    if (!IsSaving()) {
        Field(key, field, value);
    }
}

void SaveArchive::Entities(const SaveKey<engine::EntityList>& key, const char* field,
                           engine::EntityList& list, engine::Entity& parent) {
    switch (direction_) {
        case Direction::Save:
            // LiveEntities runs first, then Recreatable blanks those that have no template.
            saves_->SaveEntities(key.name, Recreatable(engine::LiveEntities(list)));
            break;
        case Direction::Load:
            if (auto loaded = saves_->LoadEntities(key.name, *scene_, &parent)) {
                // Cleared only once the store has returned a list, so an absent key keeps the old
                // handles. A saved list that is empty does empty it.
                list.clear();
                for (engine::Entity* entity : *loaded) {
                    // An entity that did not come back still takes its place, so later entries
                    // keep their index.
                    list.push_back(entity != nullptr ? entity->GetHandle()
                                                     : engine::Handle<engine::Entity>());
                }
            }
            break;
        case Direction::Show:
            visitor_->Entities(field, engine::LiveEntities(list));
            break;
    }
}

void SaveArchive::Entities(const SaveKey<engine::EntityList>& key, const char* field,
                           const std::vector<engine::Entity*>& list) {
    switch (direction_) {
        case Direction::Save:
            saves_->SaveEntities(key.name, Recreatable(list));
            break;
        case Direction::Load:
            // The list is const and belongs to the caller, so a load has nothing to fill.
            break;
        case Direction::Show:
            visitor_->Entities(field, list);
            break;
    }
}

// The result tells the caller whether `records` was replaced, so that it can rebuild what depends
// on them; an empty saved list still returns true.
bool SaveArchive::Records(const SaveKey<std::vector<engine::RecordRef>>& key,
                          std::vector<engine::RecordRef>& records) {
    switch (direction_) {
        case Direction::Save:
            saves_->SaveRecords(key.name, records);
            return false;
        case Direction::Load:
            if (auto loaded = saves_->LoadRecords(key.name)) {
                records = std::move(*loaded);
                return true;
            }
            return false;
        case Direction::Show:
            return false;
    }
    // Each direction returns above; this gives the path past the switch a value.
    return false;
}

}  // namespace game
