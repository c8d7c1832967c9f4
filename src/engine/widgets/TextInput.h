#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A one-line text field. A press gives it the focus; typed text goes in at the caret, Backspace
// removes the character before it, Enter or Escape ends the edit.
class TextInput : public Widget {
public:
    std::string text;
    std::string placeholder;
    std::size_t characterLimit = 32;  // characters, not bytes
    float fontSize = 32.0f;
    Colour colour = Colour::Rgb(40, 32, 28);
    bool isPressable = true;

    bool IsFocused() const { return isFocused_; }
    void Focus();
    void EndEdit();
    void AddEndEditListener(std::function<void(const std::string&)> onEndEdit);
    void AddChangeListener(std::function<void(const std::string&)> onChanged);
    // The caret blinks; the renderer shows it while this is true.
    bool IsCaretVisible() const;

    void OnPointerDown() override;

protected:
    void OnUpdate() override;
    void OnDeactivate() override;

private:
    void Insert(const std::string& utf8);
    void NotifyChanged();

    bool isFocused_ = false;
    double focusTime_ = 0.0;
    std::vector<std::function<void(const std::string&)>> endEditListeners_;
    std::vector<std::function<void(const std::string&)>> changeListeners_;
};

}  // namespace engine
