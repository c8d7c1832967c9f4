#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

enum class FocusDirection { Up, Down, Left, Right };

// Makes an entity reachable from the keyboard (see FocusNavigator). A plain focusable is
// pressed with Enter or Space; a draggable one (a card) is picked up instead, moved in steps
// with the arrow keys and dropped with Enter or Space, or put back with Escape.
//
// Every callback is optional. Without onPress a press goes to the entity's Button, or gives a
// TextInput the edit. Without the grab callbacks a draggable entity moves itself by moveStep
// per arrow and Escape returns it to where it was picked up.
class Focusable : public Component {
public:
    // Tab order: lower first; equal orders keep creation order.
    int order = 0;
    bool isFocusEnabled = true;
    bool isDraggable = false;
    // The default move of a grabbed entity, in its space's units (reference pixels or world).
    float moveStep = 40.0f;

    std::function<void()> onPress;
    std::function<void()> onGrab;
    std::function<void(FocusDirection)> onMove;
    std::function<void()> onDrop;
    std::function<void()> onCancel;
    // The arrows of a focused entity that is not held, tried before the focus moves: a card
    // answered sideways takes Left and Right. Returns whether it took the arrow.
    std::function<bool(FocusDirection)> onArrow;
    // Told when the focus ring arrives (true) or leaves (false).
    std::function<void(bool)> onFocusChanged;

    // The entity's Focusable, added if it has none, made draggable with the handlers given.
    static Focusable& MakeDraggable(Entity& entity, std::function<void()> grab,
                                    std::function<void(FocusDirection)> move,
                                    std::function<void()> drop, std::function<void()> cancel);

    bool IsFocused() const { return isFocused_; }
    bool IsGrabbed() const { return isGrabbed_; }
    // Active, enabled and not a control that is switched off (a button or slider that is not
    // pressable).
    bool CanFocus() const;

    // What the navigator does with the keys; each runs the callback or the default.
    void Press();
    void Grab();
    void Move(FocusDirection direction);
    void Drop();
    void Cancel();
    // Grab, Drop and Cancel ignore calls that come in the wrong state (a drop with nothing held).

private:
    friend class FocusNavigator;
    void SetFocused(bool focused);

    bool isFocused_ = false;
    bool isGrabbed_ = false;
    Vec2 grabbedFrom_;
};

}  // namespace engine
