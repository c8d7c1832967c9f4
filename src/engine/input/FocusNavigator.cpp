/*
 * Turns the keys and pointer press latched for the frame into focus changes, presses and keyboard
 * moves on the scene's Focusables. OnUpdate is a chain of early returns: a target that can no
 * longer take the focus is dropped, then a pointer press, text editing and a grabbed entity each
 * claim the frame, and only after them come Tab, arrows, Enter and Space. The focus is held as a
 * handle and is replaced only in SetFocus, which puts back a grabbed entity first. Keys that were
 * acted on are consumed, so a listener updated later in the frame does not see the same press.
 */
#include "engine/input/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"

namespace engine {

namespace {

// The order is a priority: when two arrows go down in one frame, ArrowThisFrame takes the one
// listed first.
constexpr Key kArrows[] = {Key::Up, Key::Down, Key::Left, Key::Right};

FocusDirection DirectionOf(Key arrow) {
    switch (arrow) {
        case Key::Up:
            return FocusDirection::Up;
        case Key::Down:
            return FocusDirection::Down;
        case Key::Left:
            return FocusDirection::Left;
        default:
            return FocusDirection::Right;
    }
}

Vec2 UnitOf(FocusDirection direction) {
    switch (direction) {
        case FocusDirection::Up:
            return {0.0f, 1.0f};
        case FocusDirection::Down:
            return {0.0f, -1.0f};
        case FocusDirection::Left:
            return {-1.0f, 0.0f};
        case FocusDirection::Right:
            return {1.0f, 0.0f};
    }
    return {};
}

}  // namespace

Entity* FocusNavigator::FocusedEntity() const {
    Focusable* f = focused_.Get();
    return f ? &f->GetEntity() : nullptr;
}

bool FocusNavigator::IsGrabbing() const {
    Focusable* f = focused_.Get();
    return f && f->IsGrabbed();
}

// Setting the focus to its present holder returns early, so an entity being carried is not
// cancelled by it.
void FocusNavigator::SetFocus(Focusable* focusable) {
    Focusable* previous = focused_.Get();
    if (previous == focusable) {
        return;
    }
    if (previous) {
        // Cancel comes first, so a carried entity is back in place before its focus callback runs;
        // it does nothing when nothing is held.
        previous->Cancel();
        previous->SetFocused(false);
    }
    focused_ = focusable ? focusable->GetHandle<Focusable>() : Handle<Focusable>();
    if (focusable) {
        focusable->SetFocused(true);
        RevealInScrollList(focusable->GetEntity());
    }
}

void FocusNavigator::ClearFocus() {
    SetFocus(nullptr);
}

std::vector<Focusable*> FocusNavigator::Candidates() const {
    std::vector<Focusable*> out;
    for (Focusable* f : GetScene().FindAll<Focusable>()) {
        if (f->CanFocus()) {
            out.push_back(f);
        }
    }
    // The sort must be stable: focusables with equal order keep the sequence in which FindAll gave
    // them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Focusable* a, const Focusable* b) { return a->order < b->order; });
    return out;
}

void FocusNavigator::FocusNext(bool backwards) {
    const std::vector<Focusable*> all = Candidates();
    if (all.empty()) {
        ClearFocus();
        return;
    }
    // With no focus, or a focus that is not a candidate, the search ends at end() and cycling
    // starts from the first or last entry.
    const auto it = std::find(all.begin(), all.end(), focused_.Get());
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(all.size());
    std::ptrdiff_t next = 0;
    if (it == all.end()) {
        next = backwards ? count - 1 : 0;
    } else {
        // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from
        // turning negative. With 4 candidates, back from 0 gives (0 + 3) % 4 = 3, and forward from
        // 3 gives 4 % 4 = 0.
        next = ((it - all.begin()) + (backwards ? count - 1 : 1)) % count;
    }
    SetFocus(all[static_cast<std::size_t>(next)]);
}

void FocusNavigator::FocusToward(FocusDirection direction) {
    const std::vector<Focusable*> all = Candidates();
    Focusable* from = focused_.Get();
    // With nothing focused there is no origin to measure from, so an arrow in any direction picks
    // the first in Tab order.
    if (!from) {
        if (!all.empty()) {
            SetFocus(all.front());
        }
        return;
    }
    // Distance along the arrow counts once, distance across it twice: a neighbour straight
    // ahead wins over a nearer one off to the side.
    const Vec2 unit = UnitOf(direction);
    const Vec2 origin = CanvasPoint(from->GetEntity());
    Focusable* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (Focusable* f : all) {
        if (f == from) {
            continue;
        }
        const Vec2 d = CanvasPoint(f->GetEntity()) - origin;
        // The dot product gives the distance along the arrow, the cross product the distance off
        // its line. For Right, an offset of (100, 10) scores 100 + 2 * 10 = 120 and beats the
        // nearer (60, 40), which scores 60 + 2 * 40 = 140.
        const float along = d.x * unit.x + d.y * unit.y;
        const float across = std::fabs(d.x * unit.y - d.y * unit.x);
        // A candidate must lie more than one unit ahead, which rules out those behind, level with
        // or on top of the origin.
        if (along <= 1.0f) {
            continue;
        }
        const float score = along + 2.0f * across;
        // The strict comparison leaves a tie with the candidate that comes first in Tab order.
        if (score < bestScore) {
            bestScore = score;
            best = f;
        }
    }
    if (best) {
        SetFocus(best);
    }
}

void FocusNavigator::VisitFields(FieldVisitor& visitor) {
    // The two fields are derived from the live focus and written through local copies, so a
    // reading visitor would have nothing to assign.
    if (visitor.IsReading()) {
        return;
    }
    Entity* e = FocusedEntity();
    std::string focused = e ? e->Name() : std::string();
    bool isGrabbing = IsGrabbing();
    visitor.Field("focused", focused);
    visitor.Field("isGrabbing", isGrabbing);
}

void FocusNavigator::OnUpdate() {
    Input& input = GetScene().GetInput();
    Focusable* current = focused_.Get();
    // A focused control can be switched off between frames; clearing here also cancels its grab
    // before any key reaches it.
    if (current && !current->CanFocus()) {
        ClearFocus();
        current = nullptr;
    }
    if (input.GetPointerDown()) {
        ClearFocus();
        // Forgetting the held arrow stops its repeat: the key must be pressed afresh before it
        // moves the focus again.
        heldArrow_ = Key::None;
        return;
    }
    if (IsEditingText()) {
        heldArrow_ = Key::None;
        if (input.GetKeyDown(Key::Tab)) {
            input.ConsumeKey(Key::Tab);
            // The edit is ended before the focus moves on, so the next frame's keys are not taken
            // for typing.
            for (TextInput* t : GetScene().FindAll<TextInput>()) {
                t->EndEdit();
            }
            FocusNext(input.GetKey(Key::Shift));
        }
        return;
    }
    // A carried entity takes the whole frame, so Tab cannot move the focus away while something is
    // held.
    if (current && current->IsGrabbed()) {
        HandleGrabbed(*current, input);
        return;
    }
    if (input.GetKeyDown(Key::Tab)) {
        input.ConsumeKey(Key::Tab);
        FocusNext(input.GetKey(Key::Shift));
    }
    if (const Key arrow = ArrowThisFrame(input); arrow != Key::None) {
        const FocusDirection direction = DirectionOf(arrow);
        // Read again because Tab may have moved the focus just above; it is also what the result
        // of FocusToward is compared with.
        const Focusable* before = focused_.Get();
        // A key held down answers once: only a fresh press reaches an entity's own arrows; then
        // the focused control (a slider steps) has it.
        const bool isAnswered =
            before && before->onArrow && input.GetKeyDown(arrow) && before->onArrow(direction);
        if (isAnswered || AdjustFocusedControl(direction)) {
            input.ConsumeKey(arrow);
        } else {
            FocusToward(direction);
            // An arrow that found no target stays unconsumed, so other listeners can still use it.
            if (focused_.Get() != before) {
                input.ConsumeKey(arrow);
            }
        }
    }
    // Tab, an arrow or a callback may have changed the focus, so Enter or Space in the same frame
    // acts on the new holder.
    current = focused_.Get();
    if (!current) {
        return;
    }
    for (const Key key : {Key::Enter, Key::Space}) {
        if (input.GetKeyDown(key)) {
            input.ConsumeKey(key);
            // Without this, an arrow still held down would go on repeating and move the entity
            // just picked up.
            heldArrow_ = Key::None;
            if (current->isDraggable) {
                current->Grab();
            } else {
                current->Press();
            }
            // One action per frame, even when both keys went down; the callback may also have
            // changed the focus, so `current` is not used again.
            break;
        }
    }
}

void FocusNavigator::OnDeactivate() {
    ClearFocus();
    heldArrow_ = Key::None;
}

// Escape is tested first, so it wins over a drop pressed in the same frame. Both endings leave the
// focus on the entity.
void FocusNavigator::HandleGrabbed(Focusable& held, Input& input) {
    if (input.GetKeyDown(Key::Escape)) {
        input.ConsumeKey(Key::Escape);
        heldArrow_ = Key::None;
        held.Cancel();
        return;
    }
    if (input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space)) {
        // Both keys are consumed whichever was pressed, so the second of a pair cannot trigger
        // something else after the drop.
        input.ConsumeKey(Key::Enter);
        input.ConsumeKey(Key::Space);
        heldArrow_ = Key::None;
        held.Drop();
        return;
    }
    if (const Key arrow = ArrowThisFrame(input); arrow != Key::None) {
        input.ConsumeKey(arrow);
        held.Move(DirectionOf(arrow));
    }
}

bool FocusNavigator::IsEditingText() const {
    for (const TextInput* t : GetScene().FindAll<TextInput>()) {
        if (t->IsFocused() && t->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Changes the repeat state, so it is called at most once per update. With the default timing, an
// arrow pressed at 10.0 s answers at once, then at about 10.4, 10.5 and so on while it is held.
Key FocusNavigator::ArrowThisFrame(const Input& input) {
    const double now = GetScene().Clock().Time();
    for (const Key arrow : kArrows) {
        if (input.GetKeyDown(arrow)) {
            heldArrow_ = arrow;
            nextRepeat_ = now + repeatDelay;
            return arrow;
        }
    }
    if (heldArrow_ == Key::None) {
        return Key::None;
    }
    if (!input.GetKey(heldArrow_)) {
        heldArrow_ = Key::None;
        return Key::None;
    }
    // The small tolerance keeps rounding in the clock's time from delaying a repeat by a frame.
    if (now + 1e-9 < nextRepeat_) {
        return Key::None;
    }
    // Counting from the due time keeps the rate even, and the maximum stops missed repeats from
    // piling up. If 10.4 was due but the frame comes at 11.0, the next is due at 11.0, not 10.5.
    nextRepeat_ = std::max(nextRepeat_ + static_cast<double>(repeatInterval), now);
    return heldArrow_;
}

// Returns true only if a value or offset really changed; otherwise the caller uses the arrow to
// move the focus.
bool FocusNavigator::AdjustFocusedControl(FocusDirection direction) {
    Focusable* f = focused_.Get();
    if (!f) {
        return false;
    }
    Entity& e = f->GetEntity();
    const bool isVertical = direction == FocusDirection::Up || direction == FocusDirection::Down;
    const float sign =
        direction == FocusDirection::Up || direction == FocusDirection::Right ? 1.0f : -1.0f;
    if (Slider* slider = e.GetComponent<Slider>(); slider && slider->isVertical == isVertical) {
        const float range = slider->maxValue - slider->minValue;
        float step = range / 20.0f;
        if (slider->wholeNumbers) {
            // A whole-number slider needs a step of at least 1: a range of 10 gives 0.5, raised to
            // 1, while a range of 100 gives 5.
            step = std::max(1.0f, std::nearbyint(step));
        }
        const float before = slider->Value();
        slider->SetValue(before + sign * step);
        // At either end the arrow goes on to the next control instead.
        return slider->Value() != before;
    }
    if (ScrollList* list = e.GetComponent<ScrollList>(); list && isVertical) {
        const float before = list->ScrollOffset();
        // The offset grows downwards from the top of the list, so Up, with sign +1, has to reduce
        // it.
        list->ScrollTo(before - sign * list->scrollSpeed);
        return list->ScrollOffset() != before;
    }
    return false;
}

// Brings screen-space widgets and world entities into the same canvas units, so FocusToward can
// compare them. World positions go through the main camera; without one, the raw position is used.
Vec2 FocusNavigator::CanvasPoint(const Entity& entity) const {
    const Canvas* canvas = entity.GetComponentInParent<Canvas>();
    const Camera* camera = PointerDispatcher::MainCamera(GetScene());
    if ((canvas && canvas->isScreenSpace) || !camera) {
        return entity.Position();
    }
    const Input& input = GetScene().GetInput();
    return input.ScreenToCanvas(input.WorldToScreen(entity.Position(), *camera));
}

void FocusNavigator::RevealInScrollList(Entity& entity) {
    // Climbs until `row` is a direct child of a list's content, since the focused entity may be
    // nested deep inside its row.
    for (Entity* row = &entity; row && row->Parent(); row = row->Parent()) {
        ScrollList* list = row->Parent()->GetComponentInParent<ScrollList>();
        if (!list || list->content != row->Parent()) {
            continue;
        }
        // Sums the active rows above. With rows 60 high and spacing 10, the third starts at 140
        // and ends at 200; in a view 150 high at offset 0 it is cut off, so the list scrolls to
        // 50.
        float top = 0.0f;
        for (const auto& child : list->content->Children()) {
            if (child.get() == row) {
                break;
            }
            if (child->IsActiveSelf()) {
                top += child->size.y + list->spacing;
            }
        }
        const float height = list->GetEntity().size.y;
        const float offset = list->ScrollOffset();
        if (top < offset) {
            list->ScrollTo(top);
        } else if (top + row->size.y > offset + height) {
            list->ScrollTo(top + row->size.y - height);
        }
        // Only the first list found on the way up is scrolled, and a row already in full view
        // leaves it as it is.
        return;
    }
}

}  // namespace engine
