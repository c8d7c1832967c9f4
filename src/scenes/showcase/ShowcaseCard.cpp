/*
 * Moves one card between the player's hand and its slot. A hold begins in OnPointerDown or in the
 * Focusable's grab handler, and both go through PickUp; a drop or a cancel ends in LetGo. OnUpdate
 * places the card from the two held flags, and OnLateUpdate then turns the sideways movement since
 * lastPlace_ into a lean. LetGo never moves the card: once the flags are cleared, the slot is the
 * target again.
 */
#include "scenes/showcase/ShowcaseCard.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/input/HitArea.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"

namespace scenes {

namespace {
// Held cards are drawn and hit above the ones lying on the table.
constexpr int kRestingOrder = 0;
constexpr int kHeldOrder = 10;
}  // namespace

bool ShowcaseCard::IsResting() const {
    return !IsHeld() && (GetEntity().localPosition - slot).Length() < 1e-4f;
}

void ShowcaseCard::SendFrom(engine::Vec2 place) {
    if (IsHeld()) {
        return;
    }
    GetEntity().localPosition = place;
    // Without this, a card picked up before the next OnLateUpdate would lean as if the jump had
    // been real speed.
    lastPlace_ = place;
}

void ShowcaseCard::OnCreate() {
    lastPlace_ = GetEntity().localPosition;
    auto* focus = GetEntity().GetComponent<engine::Focusable>();
    if (!focus) {
        return;
    }
    focus->isDraggable = true;
    focus->onGrab = [this] {
        isKeyHeld_ = true;
        // Starts from where the card is now, so one grabbed on its way home goes on from there.
        keyTarget_ = Clamped(GetEntity().localPosition + engine::Vec2{0.0f, 0.4f});
        PickUp();
    };
    focus->onMove = [this](engine::FocusDirection d) {
        const engine::Vec2 step = d == engine::FocusDirection::Up     ? engine::Vec2{0, keyStep}
                                  : d == engine::FocusDirection::Down ? engine::Vec2{0, -keyStep}
                                  : d == engine::FocusDirection::Left ? engine::Vec2{-keyStep, 0}
                                                                      : engine::Vec2{keyStep, 0};
        // Steps add to the target, not to the position, so quick presses add up while the card
        // still travels. Clamping the sum means presses against an edge are not stored.
        keyTarget_ = Clamped(keyTarget_ + step);
    };
    focus->onDrop = [this] { LetGo(true); };
    focus->onCancel = [this] { LetGo(false); };
}

void ShowcaseCard::OnPointerDown() {
    if (isKeyHeld_) {
        return;
    }
    isPointerHeld_ = true;
    // Keeps the gripped point under the pointer: a card at x 0 gripped at x 0.5 stores -0.5.
    grabOffset_ = GetEntity().localPosition - engine::PointerDispatcher::PointerWorld(GetScene());
    PickUp();
}

void ShowcaseCard::PickUp() {
    ++pickUps_;
    GetEntity().localScale = {heldScale, heldScale};
    if (auto* hit = GetEntity().GetComponent<engine::HitArea>()) {
        hit->sortingOrder = kHeldOrder;
    }
    GetScene().Audio().PlayEffect("card/flip", 0.4f);
}

void ShowcaseCard::LetGo(bool isDrop) {
    // Read before the flags are cleared; a second call then ends without a sound or a flip.
    const bool wasHeld = IsHeld();
    isPointerHeld_ = false;
    isKeyHeld_ = false;
    if (!wasHeld) {
        return;
    }
    GetEntity().localScale = {1.0f, 1.0f};
    if (auto* hit = GetEntity().GetComponent<engine::HitArea>()) {
        hit->sortingOrder = kRestingOrder;
    }
    if (isDrop && GetEntity().localPosition.y >= flipLine) {
        ++flips_;
        if (auto* animator = GetEntity().GetComponent<engine::Animator>()) {
            animator->SetTrigger("Flip");
        }
    }
    GetScene().Audio().PlayEffect("card/deal", 0.4f);
}

void ShowcaseCard::OnUpdate() {
    engine::Entity& e = GetEntity();
    if (isPointerHeld_) {
        // Losing the pointer counts as a drop, and the code runs on, so the first step home
        // happens in this same frame.
        if (!GetScene().GetInput().GetPointer()) {
            LetGo(true);
        } else {
            e.localPosition =
                Clamped(engine::PointerDispatcher::PointerWorld(GetScene()) + grabOffset_);
            return;
        }
    }
    const engine::Vec2 target = isKeyHeld_ ? keyTarget_ : slot;
    const engine::Vec2 toGo = target - e.localPosition;
    // With 1.0 to go at 0.3 a frame, three steps leave 0.1 and the fourth lands exactly on the
    // target. A distance of zero takes that branch too and is never divided by.
    const float distance = toGo.Length();
    // Travel is per frame, like the game's cards: a fixed distance each frame.
    e.localPosition =
        distance <= travelSpeed ? target : e.localPosition + toGo * (travelSpeed / distance);
}

void ShowcaseCard::OnLateUpdate() {
    engine::Entity& e = GetEntity();
    const float dt = GetScene().Clock().DeltaTime();
    // lastPlace_ is left alone here, so movement during a stopped clock counts once time runs
    // again.
    if (dt <= 0.0f) {
        return;
    }
    const float sideways = (e.localPosition.x - lastPlace_.x) / dt;
    lastPlace_ = e.localPosition;
    // At -1.6, 5 units per second to the right gives -8 degrees, and 10 reaches the limit of -16.
    const float wanted = IsHeld() ? std::clamp(sideways * tiltPerSpeed, -maxTilt, maxTilt) : 0.0f;
    // Ease towards the lean, so that a jerky pointer does not make the card shiver.
    tilt_ += (wanted - tilt_) * std::min(1.0f, dt * 14.0f);
    // Easing alone only nears zero, so the last bit is cut off.
    if (std::abs(tilt_) < 0.01f && !IsHeld()) {
        tilt_ = 0.0f;
    }
    e.localRotation = tilt_;
}

engine::Vec2 ShowcaseCard::Clamped(engine::Vec2 place) const {
    return {std::clamp(place.x, minPlace.x, maxPlace.x),
            std::clamp(place.y, minPlace.y, maxPlace.y)};
}

}  // namespace scenes
