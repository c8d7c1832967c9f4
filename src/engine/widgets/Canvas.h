#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks a subtree as screen space (placed in reference pixels over the world, drawn in
// sortOrder) or as world space (placed in world units under the camera, like the cards).
class Canvas : public Component {
public:
    bool isScreenSpace = true;
    int sortOrder = 0;

    PointerRole GetPointerRole() const override { return PointerRole::Canvas; }
};

}  // namespace engine
