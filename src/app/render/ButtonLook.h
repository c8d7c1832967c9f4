#pragma once

#include "engine/core/Vec2.h"

namespace engine {
class Entity;
class Button;
}

namespace app {

// How a button looks this frame. A button on a flat panel (or with no picture at all) is drawn
// raised: its face sits on a darker lip and sinks onto it while held; a button with a picture
// moves down a little instead. Hovered buttons brighten, held ones darken, disabled ones go grey.
struct ButtonLook {
    bool isButton = false;
    bool isHovered = false;
    bool isHeld = false;
    bool isDisabled = false;
    bool isRaised = false;
    float lip = 0.0f;           // local units
    engine::Vec2 faceShift;     // where the face is drawn, local units
    engine::Vec2 contentShift;  // where the button's children are drawn, local units

    // unitsPerReferencePixel: 1 on a screen canvas, the world's own scale elsewhere.
    static ButtonLook Of(const engine::Entity& entity, float unitsPerReferencePixel);
    engine::Colour Tint(engine::Colour colour) const;
    // The face rectangle of a raised button inside its full rectangle.
    engine::Rect Face(const engine::Rect& rect) const;
};

}  // namespace app
