/*
 * Edits one line of UTF-8 text while focused. Each update takes the frame's typed text first, then
 * Backspace, then whatever ends the edit, so text typed in the frame of an Enter is still
 * included. Changes and the end of an edit go to separate listener lists, and the length limit and
 * deletion work on whole code points rather than bytes.
 */
#include "engine/widgets/TextInput.h"

#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
std::size_t Utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (const char ch : s) {
        // Bytes of the form 10xxxxxx continue a character, so only the first byte of each counts.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

void PopUtf8(std::string& s) {
    // Pops continuation bytes up to and including the first byte: for C3 A9 both go.
    while (!s.empty()) {
        const unsigned char ch = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((ch & 0xC0) != 0x80) {
            break;
        }
    }
}
}  // namespace

void TextInput::Focus() {
    if (!isPressable) {
        return;
    }
    isFocused_ = true;
    // Restarts the blink, so the caret shows at once.
    focusTime_ = GetScene().Clock().Time();
}

void TextInput::EndEdit() {
    if (!isFocused_) {
        return;
    }
    // Cleared first, so a listener that calls EndEdit again does nothing.
    isFocused_ = false;
    const auto listeners = endEditListeners_;
    for (const auto& listener : listeners) {
        listener(text);
    }
}

void TextInput::AddEndEditListener(std::function<void(const std::string&)> onEndEdit) {
    endEditListeners_.push_back(std::move(onEndEdit));
}

void TextInput::AddChangeListener(std::function<void(const std::string&)> onChanged) {
    changeListeners_.push_back(std::move(onChanged));
}

bool TextInput::IsCaretVisible() const {
    if (!isFocused_) {
        return false;
    }
    const double t = GetScene().Clock().Time() - focusTime_;
    return std::fmod(t, 1.0) < 0.55;
}

void TextInput::OnPointerDown() {
    Focus();
}

void TextInput::OnUpdate() {
    if (!isFocused_) {
        return;
    }
    // The caret shows for the first 0.55 s of every second of focus; the frame that turns it
    // on or off is asked for.
    const double t = GetScene().Clock().Time() - focusTime_;
    const double intoSecond = std::fmod(t, 1.0);
    // At 1.7 s of focus, 0.7 s into the second, the next frame is due 0.3 s from now.
    GetScene().RequestFrameAt(GetScene().Clock().Time() - intoSecond +
                              (intoSecond < 0.55 ? 0.55 : 1.0));
    Input& input = GetScene().GetInput();
    if (!input.TextThisFrame().empty()) {
        Insert(input.TextThisFrame());
    }
    if (input.GetKeyDown(Key::Backspace) && !text.empty()) {
        PopUtf8(text);
        NotifyChanged();
    }
    if (input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Escape)) {
        input.ConsumeKey(Key::Enter);
        input.ConsumeKey(Key::Escape);
        EndEdit();
    } else if (input.GetPointerDown() && !WorldRect().Contains(input.PointerCanvas())) {
        EndEdit();
    }
}

void TextInput::OnDeactivate() {
    // Drops the focus without telling the end-edit listeners.
    isFocused_ = false;
}

void TextInput::Insert(const std::string& utf8) {
    bool changed = false;
    std::size_t i = 0;
    while (i < utf8.size() && Utf8Length(text) < characterLimit) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The first byte gives the length: C3 means 2, E2 means 3.
        std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        // Keeps a sequence cut off at the end within the string.
        len = std::min(len, utf8.size() - i);
        // Control characters never enter a name.
        if (!(len == 1 && (lead < 0x20 || lead == 0x7F))) {
            text.append(utf8, i, len);
            changed = true;
        }
        i += len;
    }
    if (changed) {
        NotifyChanged();
    }
}

void TextInput::NotifyChanged() {
    const auto listeners = changeListeners_;
    for (const auto& listener : listeners) {
        listener(text);
    }
}

}  // namespace engine
