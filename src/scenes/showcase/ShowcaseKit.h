#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/widgets/Label.h"

namespace engine {
class Scene;
class Entity;
class Image;
class Button;
}  // namespace engine

namespace scenes {

// The few shapes the showcase is made of, in the house style: flat rounded panels, raised
// buttons with a label, text in the house type sizes. Places are the centre of the thing,
// relative to the parent, in the parent's units.
class ShowcaseKit {
public:
    static engine::Entity& Node(engine::Scene& scene, engine::Entity* parent,
                                const std::string& name, engine::Vec2 centre,
                                engine::Vec2 size = {});
    // A flat rounded panel with a soft shadow under it.
    static engine::Image& Panel(engine::Scene& scene, engine::Entity* parent,
                                const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                engine::Colour colour, float radius, bool hasShadow = false);
    static engine::Image& Picture(engine::Scene& scene, engine::Entity* parent,
                                  const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                  const std::string& sprite);
    static engine::Label& Text(engine::Scene& scene, engine::Entity* parent,
                               const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                               const std::string& text, float fontSize, engine::Colour colour,
                               bool bold = false,
                               engine::TextAlign align = engine::TextAlign::Left);
    // A raised button with a centred label, reachable by Tab in `order`.
    static engine::Button& MakeButton(engine::Scene& scene, engine::Entity* parent,
                                      const std::string& name, engine::Vec2 centre,
                                      engine::Vec2 size, const std::string& text,
                                      engine::Colour colour, int order);
};

}  // namespace scenes
