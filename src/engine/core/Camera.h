#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// The orthographic camera of the world: its entity's place is the centre of the view.
class Camera : public Component {
public:
    // Half the visible height, in world units; the width follows the 16:9 screen.
    float orthographicSize = 5.4f;
    bool isMain = true;
    Colour background = Colour::Rgb(40, 30, 26);

    Vec2 VisibleSize() const {
        return {orthographicSize * 2.0f * 16.0f / 9.0f, orthographicSize * 2.0f};
    }
};

}  // namespace engine
