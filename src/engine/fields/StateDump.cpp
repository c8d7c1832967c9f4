#include "engine/fields/StateDump.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/fields/JsonFields.h"

namespace engine {

std::string DumpState(Scene& scene) {
    // Written by hand at the top level so that scene, frame and time come first and the
    // managers follow in the order they were made; each manager's fields are sorted by name.
    const auto dump = [](const nlohmann::json& j) {
        return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::string out = "{\"scene\":" + dump(scene.Name()) +
                      ",\"frame\":" + std::to_string(scene.Clock().FrameCount()) +
                      ",\"time\":" + dump(scene.Clock().Time());
    for (Component* c : scene.ComponentsInCreationOrder()) {
        if (c == nullptr || !c->IsManager() || c->GetEntity().IsDestroyed()) {
            continue;
        }
        nlohmann::json fields = nlohmann::json::object();
        JsonFieldWriter writer(fields, true);
        c->VisitFields(writer);
        out += "," + dump(c->TypeName()) + ":" + dump(fields);
    }
    return out + "}";
}

}  // namespace engine
