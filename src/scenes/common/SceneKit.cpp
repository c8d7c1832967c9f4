#include "scenes/common/SceneKit.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "scenes/common/SceneStyle.h"

namespace scenes {

namespace {

engine::Button& LabelledButton(engine::Scene& scene, engine::Entity* parent,
                               const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                               const std::string& text, engine::Colour colour, int order,
                               float radius, float fontSize) {
    engine::Entity& e =
        SceneKit::Panel(scene, parent, name, centre, size, colour, radius).GetEntity();
    auto& button = e.AddComponent<engine::Button>();
    e.AddComponent<engine::Focusable>().order = order;
    if (!text.empty()) {
        SceneKit::Text(scene, &e, name + "Label", {}, size - engine::Vec2{24.0f, 8.0f}, text,
                       fontSize, SceneStyle::onButton, true);
    }
    return button;
}

}  // namespace

engine::Entity& SceneKit::Node(engine::Scene& scene, engine::Entity* parent,
                               const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
    engine::Entity& e = scene.CreateEntity(name, parent);
    e.localPosition = centre;
    e.size = size;
    return e;
}

engine::Entity& SceneKit::Layer(engine::Scene& scene, engine::Entity* parent,
                                const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                int sortOrder) {
    engine::Entity& e = Node(scene, parent, name, centre, size);
    auto& canvas = e.AddComponent<engine::Canvas>();
    canvas.isScreenSpace = true;
    canvas.sortOrder = sortOrder;
    return e;
}

engine::Image& SceneKit::Panel(engine::Scene& scene, engine::Entity* parent,
                               const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                               engine::Colour colour, float radius, bool hasShadow) {
    if (hasShadow) {
        auto& shadow = Node(scene, parent, name + "Shadow", centre + engine::Vec2{0.0f, -8.0f},
                            size + engine::Vec2{4.0f, 4.0f})
                           .AddComponent<engine::Image>();
        shadow.colour = SceneStyle::shadow;
        shadow.cornerRadius = radius + 2.0f;
        shadow.raycastTarget = false;
    }
    auto& image = Node(scene, parent, name, centre, size).AddComponent<engine::Image>();
    image.colour = colour;
    image.cornerRadius = radius;
    return image;
}

engine::Image& SceneKit::Picture(engine::Scene& scene, engine::Entity* parent,
                                 const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                 const std::string& sprite) {
    auto& image = Node(scene, parent, name, centre, size).AddComponent<engine::Image>(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::Label& SceneKit::Text(engine::Scene& scene, engine::Entity* parent, const std::string& name,
                              engine::Vec2 centre, engine::Vec2 size, const std::string& text,
                              float fontSize, engine::Colour colour, bool bold,
                              engine::TextAlign align) {
    auto& label = Node(scene, parent, name, centre, size).AddComponent<engine::Label>(text);
    label.fontSize = fontSize;
    label.minFontSize = std::min(fontSize, SceneStyle::minTextSize);
    label.colour = colour;
    label.bold = bold;
    label.align = align;
    return label;
}

engine::Button& SceneKit::MakeButton(engine::Scene& scene, engine::Entity* parent,
                                     const std::string& name, engine::Vec2 centre,
                                     engine::Vec2 size, const std::string& text,
                                     engine::Colour colour, int order) {
    return LabelledButton(scene, parent, name, centre, size, text, colour, order,
                          std::min(SceneStyle::radius, size.y * 0.5f), SceneStyle::bodySize);
}

engine::Button& SceneKit::MakePillButton(engine::Scene& scene, engine::Entity* parent,
                                         const std::string& name, engine::Vec2 centre,
                                         engine::Vec2 size, const std::string& text,
                                         engine::Colour colour, int order) {
    return LabelledButton(scene, parent, name, centre, size, text, colour, order, size.y * 0.5f,
                          SceneStyle::largeBodySize);
}

engine::Entity& SceneKit::ReadoutPill(engine::Scene& scene, engine::Entity* parent,
                                      const std::string& name, engine::Vec2 centre,
                                      engine::Vec2 size, const std::string& pulseTrigger) {
    engine::Image& pill =
        Panel(scene, parent, name, centre, size, SceneStyle::panelDark, size.y * 0.5f);
    pill.raycastTarget = false;
    engine::Entity& e = pill.GetEntity();
    e.AddComponent<engine::Animator>();
    auto& pulse = e.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Pulse);
    pulse.pulseOn = {pulseTrigger};
    pulse.duration = 0.45f;
    return e;
}

}  // namespace scenes
