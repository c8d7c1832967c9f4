#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Entity;
}

namespace game {

// A dot graph: one small round dot per value of valueList inside graphContainer, 50 apart from
// the container's lower-left corner and as high as the value is per cent of its height.
class GraphObject : public engine::Component {
public:
    static constexpr float dotSize = 11.0f;
    static constexpr float dotStep = 50.0f;

    std::string circleSprite;
    engine::Entity* graphContainer = nullptr;
    std::vector<int> valueList;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;
};

}  // namespace game
