#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };

// A picture (a named sprite of the art library) or, with no sprite, a flat rounded panel.
class Image : public Widget {
public:
    Image() = default;
    explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

    std::string sprite;
    Colour colour;  // tint; its alpha is the image's alpha
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::None;
    bool preserveAspect = false;
    float cornerRadius = 0.0f;  // for a panel without sprite, reference pixels or world units
};

}  // namespace engine
