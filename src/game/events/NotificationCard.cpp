/*
 * Moves the notice card between its home place and wherever the player pulls it, and asks for the
 * next notice when it is let go farther than swipeDistance from home. Two input paths share the
 * entity's local position: the pointer path is polled in OnUpdate, while the keyboard path runs
 * through the callbacks registered in OnCreate and holds the pointer path off with isKeyHeld_.
 * Both lead to Release, and Tilt runs after either so that the rotation follows the sideways
 * offset.
 */
#include "game/events/NotificationCard.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/HitArea.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "game/events/NoticeManager.h"

namespace game {

void NotificationCard::VisitFields(engine::FieldVisitor& v) {
    // The place travels as a list of two numbers; when reading, a list of another length leaves
    // startPos as it was.
    std::vector<float> start{startPos.x, startPos.y};
    v.Field("startPos", start);
    if (v.IsReading() && start.size() == 2) {
        startPos = {start[0], start[1]};
    }
    v.Field("fMoveSpeed", fMoveSpeed);
    v.Field("boundsX", boundsX);
    v.Field("boundsY", boundsY);
    v.Field("isMouseOver", isMouseOver);
}

void NotificationCard::OnCreate() {
    noticeManager = Require<NoticeManager>();
    if (!anim) {
        anim = GetEntity().GetComponent<engine::Animator>();
    }
    // The last callback clears the hold without calling Release, so OnUpdate takes over again and
    // slides the card home.
    engine::Focusable::MakeDraggable(
        GetEntity(), [this] { KeyGrab(); }, [this](engine::FocusDirection d) { KeyMove(d); },
        [this] { KeyDrop(); }, [this] { isKeyHeld_ = false; });
}

void NotificationCard::OnStart() {
    boundsX = GetEntity().size.x;
    boundsY = GetEntity().size.y;
    if (!GetEntity().GetComponent<engine::HitArea>()) {
        GetEntity().AddComponent<engine::HitArea>();
    }
}

void NotificationCard::OnActivate() {
    // A card swiped away with the last notice comes back home with the next sequence.
    engine::Entity& e = GetEntity();
    e.localPosition = startPos;
    e.localRotation = 0.0f;
    isKeyHeld_ = false;
    // Without the keyboard scheme there is no focus to move.
    if (auto* navigator = FindOptional<engine::FocusNavigator>()) {
        if (auto* focusable = e.GetComponent<engine::Focusable>()) {
            navigator->SetFocus(focusable);
        }
    }
}

void NotificationCard::OnUpdate() {
    const engine::Input& input = GetScene().GetInput();
    engine::Entity& e = GetEntity();
    if (!isKeyHeld_) {
        // Tested before the card moves: with a release at offset 3.2, a slide of 0.5 done first
        // would leave 2.7 and the swipe would be lost.
        if (std::fabs(e.localPosition.x - startPos.x) > swipeDistance && input.GetPointerUp()) {
            Release();
        }
        if (isMouseOver && input.GetPointer()) {
            // The pointer is a world place but localPosition is relative to the parent, so the
            // parent's place is taken off. The height stays at startPos.y.
            const engine::Vec2 parentPlace = e.Parent() ? e.Parent()->Position() : engine::Vec2{};
            e.localPosition = {
                engine::PointerDispatcher::PointerWorld(GetScene()).x - parentPlace.x, startPos.y};
        } else {
            const engine::Vec2 toHome = startPos - e.localPosition;
            const float distance = toHome.Length();
            // From 1.2 away at speed 0.5 the card goes to 0.7, then 0.2, then exactly home.
            // Snapping also avoids dividing by a zero distance once it is there.
            e.localPosition = distance <= fMoveSpeed
                                  ? startPos
                                  : e.localPosition + toHome * (fMoveSpeed / distance);
            e.localRotation = 0.0f;
        }
    }
    Tilt();
}

void NotificationCard::Tilt() {
    engine::Entity& e = GetEntity();
    const float offset = e.localPosition.x - startPos.x;
    // An offset of 2 gives -1 degree; at 1 or less the rotation is left alone.
    if (std::fabs(offset) > tiltFrom) {
        e.localRotation = tiltPerUnit * offset;
    }
}

void NotificationCard::Release() {
    if (noticeManager) {
        noticeManager->NextItem();
    }
    if (anim) {
        anim->Play(openState);
    }
}

// The card is taken up from home, so that a push always starts from the middle.
void NotificationCard::KeyGrab() {
    isKeyHeld_ = true;
    GetEntity().localPosition = startPos;
    GetEntity().localRotation = 0.0f;
}

void NotificationCard::KeyMove(engine::FocusDirection direction) {
    if (direction == engine::FocusDirection::Left) {
        GetEntity().localPosition.x -= keyStep;
    } else if (direction == engine::FocusDirection::Right) {
        GetEntity().localPosition.x += keyStep;
    }
}

void NotificationCard::KeyDrop() {
    isKeyHeld_ = false;
    // The default keyStep of 3.5 exceeds swipeDistance, so one push is enough; a push back the
    // other way cancels it.
    if (std::fabs(GetEntity().localPosition.x - startPos.x) > swipeDistance) {
        Release();
    }
}

}  // namespace game
