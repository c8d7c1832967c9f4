/*
 * Turns the game's values, records and entity lists into typed entries of a StoreFile and back.
 * Saves only alter memory; Flush passes the request on to the StoreFile, which writes the whole
 * table if anything changed. Plain values become JSON at once, while an entity list is kept as a
 * StoredEntities object and turned into JSON when the file is written. Loading a list therefore
 * has two routes: the kept object if the list was saved in this session, the JSON if it came from
 * disk.
 */
#include "engine/stores/SaveStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/JsonFields.h"
#include "engine/stores/StoreFile.h"
#include "engine/stores/StoredEntities.h"

namespace engine {

namespace {

using nlohmann::json;

json RecordJson(const RecordRef& record) {
    return {{"id", record.id},
            {"companyName", record.companyName},
            {"sector", record.sector},
            {"summary", record.summary}};
}

// A field that is absent or not text reads as an empty string, so callers need no case for it.
std::string StringField(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<RecordRef> RecordFrom(const json& v) {
    if (!v.is_object()) {
        return std::nullopt;
    }
    return RecordRef{StringField(v, "id"), StringField(v, "companyName"), StringField(v, "sector"),
                     StringField(v, "summary")};
}

// Field names whose stored numbers the game could not use, each once.
using OutOfRange = std::vector<std::string>;

// Goes by the components the entity has, not by the stored keys: a component without a stored
// object keeps the template's values, and a stored key with no matching component is passed over.
void ReadComponentFields(Entity& entity, const json& components, OutOfRange& outOfRange) {
    if (!components.is_object()) {
        return;
    }
    for (std::size_t i = 0; i < entity.Components().size(); ++i) {
        auto it = components.find(StoredEntities::ComponentKey(entity, i));
        if (it != components.end() && it->is_object()) {
            JsonFieldReader reader(*it, &outOfRange);
            entity.Components()[i]->VisitFields(reader);
        }
    }
}

// Stored nodes are matched to children the entity already has; none is created here. A malformed
// node, or one whose child is not found, is skipped with everything below it, and its siblings are
// still read.
void ReadChildNodes(Entity& entity, const json& nodes, OutOfRange& outOfRange) {
    if (!nodes.is_array()) {
        return;
    }
    for (const json& node : nodes) {
        if (!node.is_object()) {
            continue;
        }
        auto name = node.find("name");
        if (name == node.end() || !name->is_string()) {
            continue;
        }
        // Siblings may share a name, so nth picks among them; a node without an integer nth counts
        // as 0.
        auto nthIt = node.find("nth");
        const int nth = nthIt != node.end() && nthIt->is_number_integer() ? nthIt->get<int>() : 0;
        Entity* child = StoredEntities::NthChildNamed(entity, name->get<std::string>(), nth);
        if (!child) {
            continue;
        }
        if (auto components = node.find("components"); components != node.end()) {
            ReadComponentFields(*child, *components, outOfRange);
        }
        if (auto children = node.find("children"); children != node.end()) {
            ReadChildNodes(*child, *children, outOfRange);
        }
    }
}

}  // namespace

// The label is worked into the StoreFile's messages, as in "The saved game file could not be
// read".
SaveStore::SaveStore(std::string path)
    : file_(std::make_unique<StoreFile>(std::move(path), "saved game")) {}

// The header only declares StoreFile, so the unique_ptr can delete it only from here, where the
// type is complete.
SaveStore::~SaveStore() = default;

void SaveStore::SaveFlag(const std::string& key, bool value) {
    file_->Set(key, StoreType::Flag, value);
}

void SaveStore::SaveInt(const std::string& key, int value) {
    file_->Set(key, StoreType::Int, value);
}

void SaveStore::SaveFloat(const std::string& key, float value) {
    // Stored as a double, which holds any finite float exactly, so the cast in LoadFloat gives the
    // same float back.
    file_->Set(key, StoreType::Float, file_->Finite(key, value));
}

void SaveStore::SaveString(const std::string& key, const std::string& value) {
    file_->Set(key, StoreType::String, value);
}

void SaveStore::SaveFloats(const std::string& key, const std::vector<float>& values) {
    json list = json::array();
    // Finite gets the list's key for each item, so several bad items all become 0 but give one
    // message.
    for (float v : values) {
        list.push_back(file_->Finite(key, v));
    }
    file_->Set(key, StoreType::Floats, std::move(list));
}

void SaveStore::SaveRecord(const std::string& key, const RecordRef& record) {
    file_->Set(key, StoreType::Record, RecordJson(record));
}

void SaveStore::SaveRecords(const std::string& key, const std::vector<RecordRef>& records) {
    json list = json::array();
    for (const RecordRef& record : records) {
        list.push_back(RecordJson(record));
    }
    file_->Set(key, StoreType::Records, std::move(list));
}

// Where a list is already kept, it is updated in place and marks the file changed only if
// something differs. The first save after opening finds no kept object, so it replaces the JSON
// and marks the file changed even when the contents match.
void SaveStore::SaveEntities(const std::string& key, const std::vector<Entity*>& entities) {
    // Entity lists are deferred here as StoredEntities, which is what makes the cast valid.
    auto* kept = static_cast<StoredEntities*>(file_->FindDeferred(key, StoreType::Entities));
    std::unique_ptr<StoredEntities> made;
    if (kept == nullptr) {
        made = std::make_unique<StoredEntities>();
        kept = made.get();
    }
    int nonFinite = 0;
    const bool isChanged = kept->Update(entities, nonFinite, [&](const Entity& entity) {
        file_->ReportOnce("no template", key,
                          "The list \"" + key + "\" holds \"" + entity.Name() +
                              "\", which was not made from a template; it is saved as an "
                              "empty place.");
    });
    if (nonFinite > 0) {
        file_->ReportOnce(
            "non-finite", key,
            "A field in the list \"" + key + "\" was not a finite number and was saved as 0.");
    }
    // A new object passes to the StoreFile, which owns it from then on. A kept one was altered
    // without the StoreFile seeing it, so the change has to be announced or Flush would skip the
    // write.
    if (made) {
        file_->SetDeferred(key, StoreType::Entities, std::move(made));
    } else if (isChanged) {
        file_->MarkChanged();
    }
}

// Find compares the stored type name; the second test looks at the JSON value itself before it is
// converted. The other single-value loads work the same way.
bool SaveStore::LoadFlag(const std::string& key, bool fallback) const {
    const json* v = file_->Find(key, StoreType::Flag);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

int SaveStore::LoadInt(const std::string& key, int fallback) const {
    const json* v = file_->Find(key, StoreType::Int);
    return v && v->is_number_integer() ? v->get<int>() : fallback;
}

float SaveStore::LoadFloat(const std::string& key, float fallback) const {
    const json* v = file_->Find(key, StoreType::Float);
    return v && v->is_number() ? static_cast<float>(v->get<double>()) : fallback;
}

std::string SaveStore::LoadString(const std::string& key, const std::string& fallback) const {
    const json* v = file_->Find(key, StoreType::String);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

std::vector<float> SaveStore::LoadFloats(const std::string& key,
                                         const std::vector<float>& fallback) const {
    const json* v = file_->Find(key, StoreType::Floats);
    if (!v || !v->is_array()) {
        return fallback;
    }
    std::vector<float> out;
    out.reserve(v->size());
    // An item that is not a number becomes 0 instead of being dropped, so later items keep their
    // positions.
    for (const json& item : *v) {
        out.push_back(item.is_number() ? static_cast<float>(item.get<double>()) : 0.0f);
    }
    return out;
}

std::optional<RecordRef> SaveStore::LoadRecord(const std::string& key) const {
    const json* v = file_->Find(key, StoreType::Record);
    return v ? RecordFrom(*v) : std::nullopt;
}

std::optional<std::vector<RecordRef>> SaveStore::LoadRecords(const std::string& key) const {
    const json* v = file_->Find(key, StoreType::Records);
    if (!v || !v->is_array()) {
        return std::nullopt;
    }
    std::vector<RecordRef> out;
    // An item that is not an object is left out, so the result can be shorter than the stored
    // list.
    for (const json& item : *v) {
        if (std::optional<RecordRef> record = RecordFrom(item)) {
            out.push_back(std::move(*record));
        }
    }
    return out;
}

std::optional<std::vector<Entity*>> SaveStore::LoadEntities(const std::string& key, Scene& scene,
                                                            Entity* parent) const {
    const auto reportUnknown = [&](const std::string& name) {
        // The template's name is part of the key, so a list that uses one unknown name ten times
        // gives one message.
        file_->ReportOnce("unknown template", key + '\n' + name,
                          "The list \"" + key + "\" names the template \"" + name +
                              "\", which the game no longer has; that entry was left out.");
    };
    // A list saved in this session has to come from the kept object: its slot in the table holds
    // null, and Find gives nothing for a deferred key.
    if (const auto* kept =
            static_cast<const StoredEntities*>(file_->FindDeferred(key, StoreType::Entities))) {
        return kept->Instantiate(scene, parent, reportUnknown);
    }
    const json* v = file_->Find(key, StoreType::Entities);
    if (!v || !v->is_array()) {
        return std::nullopt;
    }
    // From here each stored item gets one slot, in order, because positions carry meaning: three
    // items of which the second has an unknown template give an entity, nullptr and an entity. A
    // stored empty list gives an empty vector, not nullopt.
    std::vector<Entity*> out;
    out.reserve(v->size());
    OutOfRange outOfRange;
    for (const json& item : *v) {
        auto templateName = item.is_object() ? item.find("template") : item.end();
        if (templateName == item.end() || !templateName->is_string()) {
            out.push_back(nullptr);
            continue;
        }
        const std::string& name = templateName->get_ref<const std::string&>();
        if (!scene.HasTemplate(name)) {
            reportUnknown(name);
            out.push_back(nullptr);
            continue;
        }
        // The stored fields are laid over a fresh instance, so whatever the file lacks stays as
        // the template set it.
        Entity& entity = scene.Instantiate(name, parent);
        if (auto components = item.find("components"); components != item.end()) {
            ReadComponentFields(entity, *components, outOfRange);
        }
        if (auto children = item.find("children"); children != item.end()) {
            ReadChildNodes(entity, *children, outOfRange);
        }
        out.push_back(&entity);
    }
    for (const std::string& field : outOfRange) {
        file_->ReportOnce("out of range", key + '\n' + field,
                          "The list \"" + key + "\" holds a value of \"" + field +
                              "\" beyond what the game can use; it was left at its starting "
                              "value.");
    }
    return out;
}

void SaveStore::ReportOutOfRange(const std::string& key) const {
    file_->ReportOnce(
        "out of range", key,
        "The value \"" + key + "\" is beyond what the game can use; the starting value is used.");
}

void SaveStore::ReportOnce(const std::string& topic, const std::string& key, std::string message) {
    file_->ReportOnce(topic, key, std::move(message));
}

bool SaveStore::HasKey(const std::string& key) const {
    return file_->Has(key);
}

// Changes memory only; the key leaves the disk with the next Flush that succeeds.
void SaveStore::DeleteKey(const std::string& key) {
    file_->Erase(key);
}

bool SaveStore::IsDirty() const {
    return file_->IsDirty();
}

// The request is cleared even if the write then fails. The change itself is not lost: IsDirty
// stays true and a later Flush tries again.
bool SaveStore::Flush() {
    isCheckpointDue_ = false;
    return file_->Flush();
}

int SaveStore::WriteCount() const {
    return file_->WriteCount();
}

const std::vector<std::string>& SaveStore::Messages() const {
    return file_->Messages();
}

bool SaveStore::HasFailedToWrite() const {
    return file_->HasFailedToWrite();
}

const std::string& SaveStore::Path() const {
    return file_->Path();
}

}  // namespace engine
