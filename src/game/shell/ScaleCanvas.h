#pragma once

#include "engine/core/Component.h"

namespace game {

// Makes its entity as wide as its height times the main camera's aspect, so a strip drawn for
// the world's view spans it exactly.
class ScaleCanvas : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace game
