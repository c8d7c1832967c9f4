/*
 * Works out a button's state and turns it into shifts, a picture name and a tint for the renderer.
 * Of chooses between a picture with a pressed twin, a raised flat panel and a plain picture; Tint
 * and Face then only read the stored result. An entity without an enabled button gets the default
 * look, which changes neither colour nor rectangle.
 */
#include "app/render/ButtonLook.h"

#include <algorithm>

#include "app/art/ArtLibrary.h"
#include "engine/core/Entity.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace app {

namespace {
constexpr float kLipPixels = 7.0f;
constexpr float kLipShare = 0.14f;  // of the button's height, for small buttons
constexpr float kPictureSink = 3.0f;
constexpr float kHeldSink = 0.7f;  // of the lip
}  // namespace

ButtonLook ButtonLook::Of(const engine::Entity& entity, float unitsPerReferencePixel,
                          const ArtLibrary& art) {
    ButtonLook look;
    const engine::Button* button = entity.GetComponent<engine::Button>();
    if (!button || !button->IsEnabled()) {
        return look;
    }
    look.isButton = true;
    look.isDisabled = !button->isPressable;
    look.isHovered = !look.isDisabled && button->IsHovered();
    // A press counts as held only while the pointer is over the button, so dragging off lets it
    // rise again.
    look.isHeld = !look.isDisabled && button->IsHeld() && button->IsHovered();
    const engine::Image* image = entity.GetComponent<engine::Image>();
    const bool hasImage = image && image->IsEnabled();
    std::string picture = hasImage ? image->sprite : std::string();
    if (!hasImage && art.Find(kArtButton)) {
        picture = kArtButton;
        look.sprite = picture;
    }
    const std::string pressed = picture + kPressedSuffix;
    if (!picture.empty() && art.Find(picture) && art.Find(pressed)) {
        // The caption sits on the face, above the lip, and goes down with it.
        const float half = kArtLipPixels * 0.5f * unitsPerReferencePixel;
        // With y pointing up and one unit per pixel, the caption rests 3 above the centre and goes
        // to 3 below it: the full 6 of the lip.
        look.contentShift = {0.0f, look.isHeld ? -half : half};
        if (look.isHeld) {
            look.sprite = pressed;
            look.isPressedPicture = true;
        }
    } else if (picture.empty()) {
        look.isRaised = true;
        // At one unit per pixel, a button 40 high gets a lip of 5.6, and from a height of 50 the
        // limit of 7 applies.
        look.lip = std::min(kLipPixels * unitsPerReferencePixel, entity.size.y * kLipShare);
        const float sink = look.isHeld ? look.lip * kHeldSink : 0.0f;
        look.faceShift = {0.0f, -sink};
        look.contentShift = {0.0f, look.lip * 0.5f - sink};
    } else if (look.isHeld) {
        look.faceShift = {0.0f, -kPictureSink * unitsPerReferencePixel};
        look.contentShift = look.faceShift;
    }
    return look;
}

engine::Colour ButtonLook::Tint(engine::Colour c) const {
    if (isDisabled) {
        const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        const float keep = 0.25f;
        const float lift = 0.12f;
        auto desaturate = [&](float v) {
            // Pure red has a grey of 0.3, so its red becomes 0.595 and its green and blue 0.345;
            // the cap matters for bright colours, where the lift would pass 1.
            return std::min(1.0f, v * keep + grey * (1.0f - keep) + lift);
        };
        return {desaturate(c.r), desaturate(c.g), desaturate(c.b), c.a * 0.8f};
    }
    if (isHeld && !isPressedPicture) {
        return {c.r * 0.86f, c.g * 0.86f, c.b * 0.86f, c.a};
    }
    // Held implies hovered, so without the second test a pressed picture would be lightened here.
    if (isHovered && !isHeld) {
        auto lighten = [](float v) { return v + (1.0f - v) * 0.12f; };
        return {lighten(c.r), lighten(c.g), lighten(c.b), c.a};
    }
    return c;
}

engine::Rect ButtonLook::Face(const engine::Rect& rect) const {
    if (!isRaised) {
        return {rect.min + faceShift, rect.size};
    }
    // The lip takes the bottom strip: with a height of 50 and a lip of 7, the face is 43 high and
    // starts 7 up, or 2.1 up while held.
    return {rect.min + engine::Vec2{0.0f, lip} + faceShift, {rect.size.x, rect.size.y - lip}};
}

}  // namespace app
