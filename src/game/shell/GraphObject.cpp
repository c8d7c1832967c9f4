/*
 * Puts seven fixed numbers in valueList when the component is created and plots them as circles
 * inside graphContainer. Without a container the list is still filled and nothing is drawn.
 */
#include "game/shell/GraphObject.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Image.h"

namespace game {

void GraphObject::VisitFields(engine::FieldVisitor& v) {
    v.Field("valueList", valueList);
}

void GraphObject::OnCreate() {
    valueList = {5, 98, 22, 34, 22, 55, 66};
    if (!graphContainer) {
        return;
    }
    const engine::Vec2 size = graphContainer->size;
    for (std::size_t i = 0; i < valueList.size(); ++i) {
        engine::Entity& dot = GetScene().CreateEntity("circle", graphContainer);
        auto& image = dot.AddComponent<engine::Image>(circleSprite);
        image.cornerRadius = dotSize * 0.5f;
        image.raycastTarget = false;
        dot.size = {dotSize, dotSize};
        // Anchored at the container's lower-left corner; the entity's place is its centre.
        const engine::Vec2 fromCorner{static_cast<float>(i) * dotStep,
                                      size.y * static_cast<float>(valueList[i]) / 100.0f};
        // In a container 400 wide and 200 high, the second value, 98, lies 50 across and 196 up
        // from the corner, which is (-150, 96) from the centre.
        dot.localPosition = size * -0.5f + fromCorner;
    }
}

}  // namespace game
