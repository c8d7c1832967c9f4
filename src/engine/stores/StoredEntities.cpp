/*
 * Keeps a typed copy of the fields of a list of entities, writes that copy as JSON and builds
 * entities from it again. Update brings the copy up to date: KeepNode walks each entity and its
 * children, passes a KeepingWriter through every component and reports whether anything differs
 * from the last pass. Instantiate goes the other way, creating each entity from its template and
 * letting ReadNode lay the kept fields over it. ToJson reads the copy alone, so it shows the state
 * at the last Update. All three work on nodes_, where a slot's index is the entity's place in the
 * list, so slots without an entity stay as empty nodes.
 */
#include "engine/stores/StoredEntities.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"

namespace engine {

namespace {

using nlohmann::json;
using NamedField = StoredEntities::NamedField;
using Fields = StoredEntities::Fields;
using Node = StoredEntities::Node;

// Walks a component's fields over the ones kept from last time, in order, and changes only
// what differs: a holding whose numbers did not move costs a comparison per field.
class KeepingWriter : public FieldVisitor {
public:
    KeepingWriter(std::vector<NamedField>& fields, int& nonFinite)
        : fields_(fields), nonFinite_(nonFinite) {}

    bool IsReading() const override { return false; }
    void Field(const char* name, bool& value) override { Keep(name, value); }
    void Field(const char* name, int& value) override { Keep(name, value); }
    // The zero goes in before the comparison in Keep. A NaN never equals itself, so keeping it raw
    // would report a change on every pass.
    void Field(const char* name, float& value) override {
        Keep(name, std::isfinite(value) ? value : NonFinite<float>());
    }
    void Field(const char* name, double& value) override {
        Keep(name, std::isfinite(value) ? value : NonFinite<double>());
    }
    void Field(const char* name, std::string& value) override { Keep(name, value); }
    void Field(const char* name, std::vector<int>& value) override { Keep(name, value); }
    void Field(const char* name, std::vector<float>& value) override {
        // The list is copied only once a bad element turns up, and counting happens only in the
        // inner loop, so none is counted twice: {1, NaN, inf} is kept as {1, 0, 0} and adds 2 to
        // the count.
        for (float v : value) {
            if (!std::isfinite(v)) {
                std::vector<float> finite = value;
                for (float& f : finite) {
                    f = std::isfinite(f) ? f : NonFinite<float>();
                }
                Keep(name, finite);
                return;
            }
        }
        Keep(name, value);
    }
    void Field(const char* name, std::vector<std::string>& value) override { Keep(name, value); }

    // Drops the kept fields the component no longer lists; true when anything changed.
    bool Finish() {
        // Must run after the component has visited all its fields: whatever lies past pos_ was not
        // listed this time. With four fields kept and three visited, the fourth is cut off and
        // counts as a change.
        if (pos_ < fields_.size()) {
            fields_.resize(pos_);
            changed_ = true;
        }
        return changed_;
    }

private:
    // Adds to the caller's counter on each pass, even when the kept value is already 0 and nothing
    // changes.
    template <class T>
    T NonFinite() {
        ++nonFinite_;
        return T(0);
    }

    // Compares by position rather than by search, which works because a component normally lists
    // its fields in the same order each time. The name and the held type must both match for the
    // value to be updated in place.
    template <class T>
    void Keep(const char* name, const T& value) {
        if (pos_ < fields_.size()) {
            NamedField& kept = fields_[pos_];
            if (kept.name == name) {
                if (T* held = std::get_if<T>(&kept.value)) {
                    if (!(*held == value)) {
                        *held = value;
                        changed_ = true;
                    }
                    ++pos_;
                    return;
                }
            }
            // On the first mismatch the rest of the list is dropped, and the remaining fields are
            // appended one by one. With a, b, c kept and a, x, c visited, the list is cut to a,
            // then x and c are added.
            fields_.resize(pos_);
        }
        fields_.push_back({name, value});
        ++pos_;
        changed_ = true;
    }

    // The node's own list, edited in place, so it must outlive the writer.
    std::vector<NamedField>& fields_;
    int& nonFinite_;
    // Entries before pos_ already match what was visited in this pass; it never exceeds the size
    // of the list.
    std::size_t pos_ = 0;
    bool changed_ = false;
};

// Gives kept fields back by name; a field the list does not hold keeps its value. Numbers
// cross between int, float and double as they would through JSON.
class KeptReader : public FieldVisitor {
public:
    explicit KeptReader(const std::vector<NamedField>& fields) : fields_(fields) {}

    bool IsReading() const override { return true; }
    void Field(const char* name, bool& value) override { Exact(name, value); }
    void Field(const char* name, int& value) override { Exact(name, value); }
    void Field(const char* name, float& value) override { Number(name, value); }
    void Field(const char* name, double& value) override { Number(name, value); }
    void Field(const char* name, std::string& value) override { Exact(name, value); }
    void Field(const char* name, std::vector<int>& value) override { Exact(name, value); }
    void Field(const char* name, std::vector<float>& value) override { Exact(name, value); }
    void Field(const char* name, std::vector<std::string>& value) override { Exact(name, value); }

private:
    // The last field of that name, as a JSON object would keep it.
    const StoredEntities::Field* Find(const char* name) const {
        for (auto it = fields_.rbegin(); it != fields_.rend(); ++it) {
            if (it->name == name) {
                return &it->value;
            }
        }
        return nullptr;
    }
    // A missing name or a value held as another type leaves the component's current value alone.
    template <class T>
    void Exact(const char* name, T& value) const {
        if (const auto* field = Find(name)) {
            if (const T* held = std::get_if<T>(field)) {
                value = *held;
            }
        }
    }
    // Tries each numeric type in turn, so a kept int 3 fills a float field as 3.0. A kept value
    // that is not a number changes nothing.
    template <class T>
    void Number(const char* name, T& value) const {
        const auto* field = Find(name);
        if (field == nullptr) {
            return;
        }
        if (const auto* f = std::get_if<float>(field)) {
            value = static_cast<T>(*f);
        } else if (const auto* d = std::get_if<double>(field)) {
            value = static_cast<T>(*d);
        } else if (const auto* i = std::get_if<int>(field)) {
            value = static_cast<T>(*i);
        }
    }

    const std::vector<NamedField>& fields_;
};

}  // namespace

// Counts components of the same type up to index, which must be in range. Types A, B, A give the
// keys A, B and A#2.
std::string StoredEntities::ComponentKey(const Entity& entity, std::size_t index) {
    const auto& components = entity.Components();
    const std::string type = components[index]->TypeName();
    int occurrence = 1;
    for (std::size_t i = 0; i < index; ++i) {
        occurrence += components[i]->TypeName() == type ? 1 : 0;
    }
    return occurrence > 1 ? type + "#" + std::to_string(occurrence) : type;
}

// nth counts from 0 and drops only when the name matches, since the name is tested first. For
// children a, b, a and nth 1, the first a lowers it to 0, b is passed over and the second a is
// returned. Gives nullptr when there are too few.
Entity* StoredEntities::NthChildNamed(const Entity& entity, const std::string& name, int nth) {
    for (const auto& child : entity.Children()) {
        if (child->Name() == name && nth-- == 0) {
            return child.get();
        }
    }
    return nullptr;
}

namespace {

// The kept key still names the component when the types before it are unchanged.
bool KeyFits(const std::string& key, const std::string& type) {
    // The character after the type must be # or the end, so that Health#2 fits Health but
    // HealthBar does not. The number itself is not checked; that is sound only while all earlier
    // keys fit too.
    return key.size() >= type.size() && key.compare(0, type.size(), type) == 0 &&
           (key.size() == type.size() || key[type.size()] == '#');
}

// Returns true when the node or anything below it changed. Existing nodes are reused, so an
// unchanged entity is compared without rebuilding its lists.
bool KeepNode(Node& node, const Entity& entity, int& nonFinite) {
    bool changed = false;
    const auto& components = entity.Components();
    if (node.components.size() != components.size()) {
        node.components.resize(components.size());
        changed = true;
    }
    // Once one key fails, all later ones are worked out again, because their occurrence numbers
    // may have shifted. If A, B becomes B, B, the first key turns into B; the second would still
    // fit as B, yet must become B#2.
    bool isKeyed = !changed;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Fields& kept = node.components[i];
        if (!isKeyed || !KeyFits(kept.key, components[i]->TypeName())) {
            isKeyed = false;
            std::string key = StoredEntities::ComponentKey(entity, i);
            if (kept.key != key) {
                kept.key = std::move(key);
                changed = true;
            }
        }
        KeepingWriter writer(kept.fields, nonFinite);
        components[i]->VisitFields(writer);
        // Finish stands first so that it always runs; after changed, the short circuit would skip
        // it and leave stale fields behind. The recursive call for children is ordered this way
        // for the same reason.
        changed = writer.Finish() || changed;
    }
    const auto& children = entity.Children();
    if (node.children.size() != children.size()) {
        node.children.resize(children.size());
        changed = true;
    }
    // Any change so far, even in a field's value, sends the children through the full naming
    // check. That costs time but gives the same names and numbers.
    bool isNamed = !changed;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Node& child = node.children[i];
        const std::string& name = children[i]->Name();
        if (!isNamed || child.name != name) {
            // Siblings of one name are told apart by their order among themselves.
            isNamed = false;
            int nth = 0;
            for (std::size_t j = 0; j < i; ++j) {
                nth += children[j]->Name() == name ? 1 : 0;
            }
            if (child.name != name || child.nth != nth) {
                child.name = name;
                child.nth = nth;
                changed = true;
            }
        }
        changed = KeepNode(child, *children[i], nonFinite) || changed;
    }
    return changed;
}

// Floats are widened to double, which holds every float exactly, so narrowing the number again
// gives the same float.
json FieldJson(const StoredEntities::Field& field) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>) {
                return static_cast<double>(v);
            } else if constexpr (std::is_same_v<T, std::vector<float>>) {
                json list = json::array();
                for (float f : v) {
                    list.push_back(static_cast<double>(f));
                }
                return list;
            } else {
                return v;
            }
        },
        field);
}

json ComponentsJson(const Node& node) {
    json out = json::object();
    for (const Fields& component : node.components) {
        // A component without fields has nothing to restore, so it is left out.
        if (component.fields.empty()) {
            continue;
        }
        json fields = json::object();
        for (const NamedField& field : component.fields) {
            // A name listed twice ends with its last value, which is also the one KeptReader
            // finds.
            fields[field.name] = FieldJson(field.value);
        }
        out[component.key] = std::move(fields);
    }
    return out;
}

json ChildrenJson(const Node& node) {
    json out = json::array();
    for (const Node& child : node.children) {
        json components = ComponentsJson(child);
        json children = ChildrenJson(child);
        // A child is dropped only when its whole subtree holds no fields. Its siblings keep their
        // nth, which was counted among the live children: if only the third of three children
        // named wheel has fields, it is written with nth 2.
        if (components.empty() && children.empty()) {
            continue;
        }
        json item = {{"name", child.name}, {"components", std::move(components)}};
        if (child.nth > 0) {
            item["nth"] = child.nth;
        }
        if (!children.empty()) {
            item["children"] = std::move(children);
        }
        out.push_back(std::move(item));
    }
    return out;
}

// Matches by key and by name with nth, not by position, so components may have moved since the
// fields were kept. Components and children without a counterpart are passed over and keep what
// the template gave them.
void ReadNode(Entity& entity, const Node& node) {
    const auto& components = entity.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string key = StoredEntities::ComponentKey(entity, i);
        for (const Fields& kept : node.components) {
            if (kept.key == key) {
                if (!kept.fields.empty()) {
                    KeptReader reader(kept.fields);
                    components[i]->VisitFields(reader);
                }
                break;
            }
        }
    }
    for (const Node& child : node.children) {
        if (Entity* match = StoredEntities::NthChildNamed(entity, child.name, child.nth)) {
            ReadNode(*match, child);
        }
    }
}

}  // namespace

// Slot i always describes entities[i], so reordering the list counts as a change wherever the
// contents differ. noTemplate is called on each pass for an entity without a template name, which
// is then kept as an empty slot.
bool StoredEntities::Update(const std::vector<Entity*>& entities, int& nonFinite,
                            const std::function<void(const Entity&)>& noTemplate) {
    bool changed = false;
    if (nodes_.size() != entities.size()) {
        nodes_.resize(entities.size());
        changed = true;
    }
    for (std::size_t i = 0; i < entities.size(); ++i) {
        Node& node = nodes_[i];
        const Entity* entity = entities[i];
        const bool isEmpty = entity == nullptr || entity->TemplateName().empty();
        if (entity != nullptr && isEmpty) {
            noTemplate(*entity);
        }
        if (isEmpty) {
            // A slot that was already empty is not a change, so a list with gaps does not report
            // one every time.
            if (!node.isEmpty) {
                node = Node();
                node.isEmpty = true;
                changed = true;
            }
            continue;
        }
        // Another template means another entity, so the old components and children are discarded
        // instead of compared.
        if (node.isEmpty || node.name != entity->TemplateName()) {
            node = Node();
            node.name = entity->TemplateName();
            changed = true;
        }
        changed = KeepNode(node, *entity, nonFinite) || changed;
    }
    return changed;
}

// The result has one entry per slot, with nullptr for empty slots and unknown templates, so that
// indexes still line up with the list given to Update.
std::vector<Entity*> StoredEntities::Instantiate(
    Scene& scene, Entity* parent,
    const std::function<void(const std::string&)>& unknownTemplate) const {
    std::vector<Entity*> out;
    out.reserve(nodes_.size());
    for (const Node& node : nodes_) {
        if (node.isEmpty) {
            out.push_back(nullptr);
            continue;
        }
        if (!scene.HasTemplate(node.name)) {
            unknownTemplate(node.name);
            out.push_back(nullptr);
            continue;
        }
        Entity& entity = scene.Instantiate(node.name, parent);
        // Runs after the template has set its values, so a field that was not kept retains the
        // template's value.
        ReadNode(entity, node);
        out.push_back(&entity);
    }
    return out;
}

void StoredEntities::ToJson(json& out) const {
    out = json::array();
    for (const Node& node : nodes_) {
        if (node.isEmpty) {
            // The null holds the place of an empty slot; leaving it out would shift every later
            // entity.
            out.push_back(nullptr);
            continue;
        }
        json item = {{"template", node.name}, {"components", ComponentsJson(node)}};
        json children = ChildrenJson(node);
        if (!children.empty()) {
            item["children"] = std::move(children);
        }
        out.push_back(std::move(item));
    }
}

}  // namespace engine
