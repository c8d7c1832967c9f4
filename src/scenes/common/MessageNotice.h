#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Entity;
class Label;
class Scene;
}  // namespace engine

namespace scenes {

// The notice that shows the player the runtime's messages (a save that could not be written, a
// damaged file moved aside), the oldest first, over everything else of the scene, until the
// player closes it; then the next one, if any. The queue outlives the scene, so a message not
// closed yet is shown again in the next scene.
class MessageNotice : public engine::Component {
public:
    engine::Entity* panel = nullptr;
    engine::Label* text = nullptr;

    // Builds the notice, hidden, on a layer of its own under `canvasRoot`.
    static MessageNotice& Build(engine::Scene& scene, engine::Entity& canvasRoot);

    // Bound to the notice's close button.
    void Close();
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    std::string shown_;
};

}  // namespace scenes
