/*
 * Creates the showcase's basic widgets through static helpers that build on one another. Node
 * makes a bare entity, Panel, Picture and Text each put one widget on such a node, and MakeButton
 * joins a Panel, a Button, a Focusable and a Text. Nothing is kept between calls; the returned
 * reference is how a caller adjusts the result.
 */
#include "scenes/showcase/ShowcaseKit.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "scenes/showcase/ShowcaseStyle.h"

namespace scenes {

engine::Entity& ShowcaseKit::Node(engine::Scene& scene, engine::Entity* parent,
                                  const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
    engine::Entity& e = scene.CreateEntity(name, parent);
    e.localPosition = centre;
    e.size = size;
    return e;
}

engine::Image& ShowcaseKit::Panel(engine::Scene& scene, engine::Entity* parent,
                                  const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                  engine::Colour colour, float radius, bool hasShadow) {
    // The shadow is a sibling of the panel, not its child, so moving or hiding the panel alone
    // leaves the shadow behind. A panel of 480 by 940 gets one of 484 by 944, set 8 lower; that is
    // 2 more on each side, which the radius matches.
    if (hasShadow) {
        auto& shadow = Node(scene, parent, name + "Shadow", centre + engine::Vec2{0.0f, -8.0f},
                            size + engine::Vec2{4.0f, 4.0f})
                           .AddComponent<engine::Image>();
        shadow.colour = ShowcaseStyle::shadow;
        shadow.cornerRadius = radius + 2.0f;
        shadow.raycastTarget = false;
    }
    auto& image = Node(scene, parent, name, centre, size).AddComponent<engine::Image>();
    image.colour = colour;
    image.cornerRadius = radius;
    return image;
}

engine::Image& ShowcaseKit::Picture(engine::Scene& scene, engine::Entity* parent,
                                    const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                    const std::string& sprite) {
    auto& image = Node(scene, parent, name, centre, size).AddComponent<engine::Image>(sprite);
    image.preserveAspect = true;
    // Keeps a picture from taking the clicks meant for the button it lies on.
    image.raycastTarget = false;
    return image;
}

engine::Label& ShowcaseKit::Text(engine::Scene& scene, engine::Entity* parent,
                                 const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                 const std::string& text, float fontSize, engine::Colour colour,
                                 bool bold, engine::TextAlign align) {
    auto& label = Node(scene, parent, name, centre, size).AddComponent<engine::Label>(text);
    label.fontSize = fontSize;
    // The minimum must not exceed the size itself: 30 gives 22, but 18 gives 18.
    label.minFontSize = std::min(fontSize, 22.0f);
    label.colour = colour;
    label.bold = bold;
    label.align = align;
    return label;
}

engine::Button& ShowcaseKit::MakeButton(engine::Scene& scene, engine::Entity* parent,
                                        const std::string& name, engine::Vec2 centre,
                                        engine::Vec2 size, const std::string& text,
                                        engine::Colour colour, int order) {
    // The radius stops at half the height, where the ends are fully round: a button 40 high gets
    // 20 at most.
    engine::Image& face = Panel(scene, parent, name, centre, size, colour,
                                std::min(ShowcaseStyle::radius, size.y * 0.5f));
    engine::Entity& e = face.GetEntity();
    auto& button = e.AddComponent<engine::Button>();
    e.AddComponent<engine::Focusable>().order = order;
    // With empty text no label child exists, so a caller looking for one finds nothing. The label
    // is inset by 12 at each side and 4 above and below.
    if (!text.empty()) {
        Text(scene, &e, name + "Label", {}, size - engine::Vec2{24.0f, 8.0f}, text,
             ShowcaseStyle::bodySize, ShowcaseStyle::onButton, true, engine::TextAlign::Centre);
    }
    return button;
}

}  // namespace scenes
