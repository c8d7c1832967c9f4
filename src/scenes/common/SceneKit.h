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

// The few shapes every scene is made of, in the house style (SceneStyle): flat rounded panels,
// raised buttons with a label, text in the house type sizes. Places are the centre of the
// thing, relative to the parent, in the parent's units.
class SceneKit {
public:
    static engine::Entity& Node(engine::Scene& scene, engine::Entity* parent,
                                const std::string& name, engine::Vec2 centre,
                                engine::Vec2 size = {});
    // A node with a screen canvas of its own, drawn over the canvases of lower sortOrder.
    static engine::Entity& Layer(engine::Scene& scene, engine::Entity* parent,
                                 const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                 int sortOrder);
    // A flat rounded panel, with a soft shadow under it if asked for.
    static engine::Image& Panel(engine::Scene& scene, engine::Entity* parent,
                                const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                engine::Colour colour, float radius, bool hasShadow = false);
    // Pictures never stop the pointer: a card or panel under them must still be the thing hit.
    static engine::Image& Picture(engine::Scene& scene, engine::Entity* parent,
                                  const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                                  const std::string& sprite);
    // Shrinks to fit down to SceneStyle::minTextSize (or fontSize, if smaller).
    static engine::Label& Text(engine::Scene& scene, engine::Entity* parent,
                               const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                               const std::string& text, float fontSize, engine::Colour colour,
                               bool bold = false,
                               engine::TextAlign align = engine::TextAlign::Centre);
    // A raised button with a centred label, reachable by Tab in `order`.
    static engine::Button& MakeButton(engine::Scene& scene, engine::Entity* parent,
                                      const std::string& name, engine::Vec2 centre,
                                      engine::Vec2 size, const std::string& text,
                                      engine::Colour colour, int order);
    // The same with round ends and the larger label of the game's full-screen pages.
    static engine::Button& MakePillButton(engine::Scene& scene, engine::Entity* parent,
                                          const std::string& name, engine::Vec2 centre,
                                          engine::Vec2 size, const std::string& text,
                                          engine::Colour colour, int order);
    // The dark pill of a figure along the top of the screen, which pulses on `pulseTrigger`
    // when the figure changes. Returns the pill's entity, which holds the Animator.
    static engine::Entity& ReadoutPill(engine::Scene& scene, engine::Entity* parent,
                                       const std::string& name, engine::Vec2 centre,
                                       engine::Vec2 size, const std::string& pulseTrigger);
};

}  // namespace scenes
