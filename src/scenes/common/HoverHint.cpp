/*
 * Shows and hides one hint entity for several pictures, each remembering in isShown_ whether it
 * put the hint up itself.
 */
#include "scenes/common/HoverHint.h"

#include "engine/core/Entity.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace scenes {

// The first entry that matches the sprite wins; with no Image or no match, the fixed `text`
// serves.
std::string HoverHint::Name() const {
    if (const auto* image = GetEntity().GetComponent<engine::Image>()) {
        for (const SpriteName& entry : bySprite) {
            if (entry.sprite == image->sprite) {
                return entry.name;
            }
        }
    }
    return text;
}

void HoverHint::Show(bool shown) {
    if (hint == nullptr) {
        return;
    }
    // Another picture's hint may have taken the label since; only the one shown hides it.
    if (!shown && !isShown_) {
        return;
    }
    isShown_ = shown;
    if (shown) {
        if (hintText != nullptr) {
            hintText->text = Name();
        }
        hint->SetPosition(GetEntity().Position() + rise);
    }
    hint->SetActive(shown);
}

void HoverHint::OnPointerEnter() {
    Show(true);
}

void HoverHint::OnPointerExit() {
    Show(false);
}

// A picture switched off under the pointer must take its hint with it.
void HoverHint::OnDeactivate() {
    Show(false);
}

}  // namespace scenes
