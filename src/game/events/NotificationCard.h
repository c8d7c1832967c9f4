#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/input/Focusable.h"

namespace engine {
class Animator;
class HitArea;
}  // namespace engine

namespace game {

class NoticeManager;

// The card on the notice panel. The player drags it sideways and lets go past the edge to see
// the next notice; let go short of it and it slides home. Places are world units.
class NotificationCard : public engine::Component {
public:
    static constexpr float tiltFrom = 1.0f;       // tilting starts beyond this sideways place
    static constexpr float tiltPerUnit = -0.5f;   // degrees per world unit sideways
    static constexpr float swipeDistance = 3.0f;  // a release beyond this shows the next notice
    static constexpr const char* openState = "Base Layer.OpenNotice";

    engine::Vec2 startPos;
    float fMoveSpeed = 0.5f;  // world units per frame
    float boundsX = 0.0f;
    float boundsY = 0.0f;
    bool isMouseOver = false;
    engine::Animator* anim = nullptr;

    // Keyboard: Enter or Space picks the card up, a sideways arrow pushes it by keyStep, and
    // Enter or Space lets it go there.
    float keyStep = 3.5f;

    NoticeManager* noticeManager = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void OnPointerEnter() override { isMouseOver = true; }
    void OnPointerExit() override { isMouseOver = false; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;
    void OnUpdate() override;

private:
    void KeyGrab();
    void KeyMove(engine::FocusDirection direction);
    void KeyDrop();
    void Release();
    void Tilt();

    bool isKeyHeld_ = false;
};

}  // namespace game
