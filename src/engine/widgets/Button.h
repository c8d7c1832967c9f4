#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {

// A button: pressed by a pointer press and release over it, or by Enter/Space while it has the
// keyboard focus. A button that is not pressable shows its disabled look and ignores presses.
class Button : public Widget {
public:
    bool isPressable = true;

    void AddListener(std::function<void()> onClick);
    void RemoveAllListeners();
    // Presses the button as the player would; returns false when it is not pressable.
    bool Press();

    bool IsHovered() const { return isHovered_; }
    bool IsHeld() const { return isHeld_; }

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

protected:
    void OnDeactivate() override;

private:
    std::vector<std::function<void()>> listeners_;
    bool isHovered_ = false;
    bool isHeld_ = false;
};

}  // namespace engine
