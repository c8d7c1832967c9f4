#pragma once

// Private to the stores' .cpp files.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/stores/StoreFile.h"

namespace engine {

class Entity;
class Scene;

// An entity list of the save store in the game's own types: every entity's template and, for
// it and each of its children, every component's fields in the order the component lists
// them. Saving the list again walks the entities over what is kept and changes only what
// differs, without allocating for an unchanged holding; JSON is built only when the file is
// written. The JSON is the one the store has always written:
//
//     [{"template": T, "components": {"Type": {field: value}, "Type#2": {...}},
//       "children": [{"name": N, "nth": 1, "components": {...}, "children": [...]}]}, null]
//
// where components without fields and children without fields anywhere below are left out,
// "nth" counts the earlier siblings of the same name (left out when 0) and null is an empty
// place.
class StoredEntities : public StoreFile::Deferred {
public:
    using Field = std::variant<bool, int, float, double, std::string, std::vector<int>,
                               std::vector<float>, std::vector<std::string>>;
    struct NamedField {
        std::string name;
        Field value;
    };
    struct Fields {
        std::string key;  // "Type", or "Type#2" for a second of one type
        std::vector<NamedField> fields;
    };
    struct Node {
        std::string name;  // the template of a listed entity, the name of a child
        int nth = 0;
        bool isEmpty = false;  // a null place in the list
        std::vector<Fields> components;
        std::vector<Node> children;
    };

    // Takes the entities' fields; true when anything differs from what was kept. An entity
    // without a template is kept as an empty place and reported through `noTemplate`.
    // Floats that are not finite are kept as 0 and counted in `nonFinite`.
    bool Update(const std::vector<Entity*>& entities, int& nonFinite,
                const std::function<void(const Entity&)>& noTemplate);

    // Recreates the entities under parent and gives them their fields back; an unknown
    // template leaves nullptr in its place and is reported through `unknownTemplate`.
    std::vector<Entity*> Instantiate(
        Scene& scene, Entity* parent,
        const std::function<void(const std::string&)>& unknownTemplate) const;

    void ToJson(nlohmann::json& out) const override;

    // Components are keyed by type name; a second component of the same type on one entity is
    // "TypeName#2", a third "TypeName#3", in the order the template adds them.
    static std::string ComponentKey(const Entity& entity, std::size_t index);
    // The template's own children are matched by name and, among siblings of one name, by
    // their order.
    static Entity* NthChildNamed(const Entity& entity, const std::string& name, int nth);

private:
    std::vector<Node> nodes_;
};

}  // namespace engine
