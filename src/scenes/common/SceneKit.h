#pragma once

#include <optional>
#include <string>

#include "engine/core/Vec2.h"
#include "scenes/common/SceneLayout.h"
#include "scenes/common/SceneStyle.h"

namespace engine {
class Scene;
class Entity;
class Image;
class Label;
class Button;
}  // namespace engine

namespace scenes {

// The descriptions a scene is built from, written with designated initializers:
//   kit.Panel(&deck, {.name = "Sheet", .box = Deck::sheet, .style = SceneStyle::card});
// Places are boxes in the parent's units, centred relative to the parent's centre (see
// SceneLayout.h for the named rows, columns and anchors). What only shows something (panels,
// pictures, text) lets the pointer through to what is under it unless it says it catches it;
// buttons always catch it.

// An entity with a place and a size and nothing drawn: a parent, an anchor, a manager's home.
struct NodeDesc {
    std::string name{};
    Box box{};
};

// A node with a canvas of its own, drawn over the canvases of lower sortOrder; with a back,
// the layer is itself a panel.
struct LayerDesc {
    std::string name{};
    Box box{};
    int sortOrder = 0;
    bool isScreenSpace = true;
    std::optional<PanelStyle> back{};
    bool catchesPointer = false;
};

struct PanelDesc {
    std::string name{};
    Box box{};
    PanelStyle style{};
    // A soft shadow under it, made before it as "<name>Shadow".
    bool hasShadow = false;
    bool catchesPointer = false;
};

// A picture of the art library; an empty sprite is filled in later (a portrait, an icon).
struct PictureDesc {
    std::string name{};
    Box box{};
    std::string sprite{};
    bool keepsAspect = true;
    engine::Colour tint = SceneStyle::untinted;
};

struct TextDesc {
    std::string name{};
    Box box{};
    std::string text{};
    TextStyle style = SceneStyle::body;
};

// A raised button with a centred label ("<name>Label"), reachable by Tab in focusOrder.
struct ButtonDesc {
    std::string name{};
    Box box{};
    std::string text{};
    ButtonStyle style = SceneStyle::action;
    int focusOrder = 0;
};

// The dark pill of a figure along the top of the screen, which pulses on pulseTrigger when the
// figure changes.
struct ReadoutPillDesc {
    std::string name{};
    Box box{};
    std::string pulseTrigger{};
};

// The few shapes every scene is made of, in the house style (SceneStyle).
class SceneKit {
public:
    explicit SceneKit(engine::Scene& scene) : scene_(scene) {}

    engine::Entity& Node(engine::Entity* parent, const NodeDesc& desc) const;
    engine::Entity& Layer(engine::Entity* parent, const LayerDesc& desc) const;
    engine::Image& Panel(engine::Entity* parent, const PanelDesc& desc) const;
    engine::Image& Picture(engine::Entity* parent, const PictureDesc& desc) const;
    engine::Label& Text(engine::Entity* parent, const TextDesc& desc) const;
    engine::Button& Button(engine::Entity* parent, const ButtonDesc& desc) const;
    // Returns the pill's entity, which holds the Animator.
    engine::Entity& ReadoutPill(engine::Entity* parent, const ReadoutPillDesc& desc) const;

private:
    engine::Scene& scene_;
};

}  // namespace scenes
