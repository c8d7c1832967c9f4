#pragma once

#include <string>

#include "engine/core/Vec2.h"

namespace engine {
class Entity;
class Button;
}  // namespace engine

namespace app {

class ArtLibrary;

// How a button looks this frame. A button with a flat panel is drawn raised: its face sits on a
// darker lip and sinks onto it while held. A button picture with a pressed twin in the art
// ("ui/button" and "ui/button_pressed") swaps to it while held; its caption sinks with the face.
// A button without any picture is drawn with the art's own button. Other pictures move down a
// little when held. Hovered buttons brighten, held ones darken, disabled ones go grey.
struct ButtonLook {
    bool isButton = false;
    bool isHovered = false;
    bool isHeld = false;
    bool isDisabled = false;
    bool isRaised = false;
    std::string sprite;             // the picture to draw instead of the image's own; "" keeps it
    bool isPressedPicture = false;  // the pressed twin is drawn: it is dark enough already
    float lip = 0.0f;               // local units
    engine::Vec2 faceShift;         // where the face is drawn, local units
    engine::Vec2 contentShift;      // where the button's children are drawn, local units

    // unitsPerReferencePixel: 1 on a screen canvas, the world's own scale elsewhere.
    static ButtonLook Of(const engine::Entity& entity, float unitsPerReferencePixel,
                         const ArtLibrary& art);
    // The art's button pictures: a face over a lip of this many pixels.
    static constexpr float kArtLipPixels = 6.0f;
    static constexpr const char* kArtButton = "ui/button";
    static constexpr const char* kPressedSuffix = "_pressed";
    engine::Colour Tint(engine::Colour colour) const;
    // The face rectangle of a raised button inside its full rectangle.
    engine::Rect Face(const engine::Rect& rect) const;
};

}  // namespace app
