#include "engine/fields/StateDump.h"

#include <unordered_map>

#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/fields/JsonFields.h"
#include "engine/widgets/Label.h"

namespace engine {

namespace {

std::string Dump(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::vector<ShownLabel> ShownLabels(const Scene& scene) {
    std::vector<ShownLabel> shown;
    std::unordered_map<std::string, int> seen;
    for (const Label* label : scene.FindAll<Label>()) {
        if (!label->IsActiveAndEnabled()) {
            continue;
        }
        const std::string& name = label->GetEntity().Name();
        const int count = ++seen[name];
        shown.push_back({count == 1 ? name : name + "#" + std::to_string(count), label->text});
    }
    return shown;
}

std::string DumpState(Scene& scene, bool withLabels) {
    // Written by hand at the top level so that scene, frame and time come first and the
    // managers follow in the order they were made; each manager's fields are sorted by name.
    std::string out = "{\"scene\":" + Dump(scene.Name()) +
                      ",\"frame\":" + std::to_string(scene.Clock().FrameCount()) +
                      ",\"time\":" + Dump(scene.Clock().Time());
    for (Component* c : scene.ComponentsInCreationOrder()) {
        if (c == nullptr || !c->IsManager() || c->GetEntity().IsDestroyed()) {
            continue;
        }
        nlohmann::json fields = nlohmann::json::object();
        JsonFieldWriter writer(fields, true);
        c->VisitFields(writer);
        out += "," + Dump(c->TypeName()) + ":" + Dump(fields);
    }
    if (withLabels) {
        // In creation order too, so a reader finds the labels of one panel together.
        nlohmann::ordered_json labels = nlohmann::ordered_json::object();
        for (const ShownLabel& label : ShownLabels(scene)) {
            labels[label.key] = label.text;
        }
        out +=
            ",\"labels\":" + labels.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return out + "}";
}

std::string QuoteJson(const std::string& text) {
    return Dump(nlohmann::json(text));
}

}  // namespace engine
