#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {
class Focusable;
}

namespace scenes {

// A card on the showcase table. It is picked up with the pointer and follows it, leaning into
// its sideways speed, or picked up from the keyboard and walked in steps with the arrows; let
// go, it travels back to its slot. A card dropped high on the table (above flipLine) turns
// over on its way back.
class ShowcaseCard : public engine::Component {
public:
    engine::Vec2 slot;           // world units
    float travelSpeed = 0.3f;    // world units per frame, as the game's cards travel
    float keyStep = 0.6f;        // world units per arrow press
    float flipLine = 3.6f;       // world y
    float tiltPerSpeed = -1.6f;  // degrees per world unit per second of sideways speed
    float maxTilt = 16.0f;       // degrees
    float heldScale = 1.08f;
    engine::Vec2 minPlace{-2.6f, -4.6f};  // where a card may be carried, world units
    engine::Vec2 maxPlace{2.6f, 4.4f};

    bool IsHeld() const { return isPointerHeld_ || isKeyHeld_; }
    bool IsResting() const;
    int PickUps() const { return pickUps_; }
    int Flips() const { return flips_; }
    // Sends the card somewhere (the deck) to travel back to its slot from there.
    void SendFrom(engine::Vec2 place);

    void OnPointerDown() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void PickUp();
    void LetGo(bool isDrop);
    engine::Vec2 Clamped(engine::Vec2 place) const;

    bool isPointerHeld_ = false;
    bool isKeyHeld_ = false;
    engine::Vec2 grabOffset_;
    engine::Vec2 keyTarget_;
    engine::Vec2 lastPlace_;
    float tilt_ = 0.0f;
    int pickUps_ = 0;
    int flips_ = 0;
};

}  // namespace scenes
