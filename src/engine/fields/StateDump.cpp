#include "engine/fields/StateDump.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/fields/JsonFields.h"

namespace engine {

std::string DumpState(Scene& scene) {
    nlohmann::json out = nlohmann::json::object();
    out["scene"] = scene.Name();
    out["frame"] = scene.Clock().FrameCount();
    out["time"] = scene.Clock().Time();
    for (Component* c : scene.ComponentsInCreationOrder()) {
        if (c == nullptr || !c->IsManager() || c->GetEntity().IsDestroyed()) {
            continue;
        }
        nlohmann::json fields = nlohmann::json::object();
        JsonFieldWriter writer(fields, true);
        c->VisitFields(writer);
        out[c->TypeName()] = std::move(fields);
    }
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
