#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {
class Entity;
class Label;
}  // namespace engine

namespace scenes {

// Names a picture that carries no words (an icon of intellectual property, a boost, a trait):
// while the pointer is over it, or the keyboard's focus is on it, a shared hint over it reads
// `text`. The picture needs a hit area of its own (its Image catches the pointer) and, for
// the keyboard, a Focusable; SceneKit::Named sets both up.
class HoverHint : public engine::Component {
public:
    // A picture whose sprite changes (an intellectual-property icon) is named by its sprite.
    struct SpriteName {
        std::string sprite;
        std::string name;
    };
    std::string text;
    std::vector<SpriteName> bySprite;
    // The hint shared by a panel's pictures, its label, and how far above the picture's centre
    // the hint's centre sits (in the canvas's units).
    engine::Entity* hint = nullptr;
    engine::Label* hintText = nullptr;
    engine::Vec2 rise{0.0f, 70.0f};

    void Show(bool shown);
    // The name for the picture as it looks now.
    std::string Name() const;

    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    void OnDeactivate() override;

private:
    bool isShown_ = false;
};

}  // namespace scenes
