#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Key.h"

namespace engine {

class Camera;

// The pointer (mouse or touch) and the keys, as the frame sees them. The window or the headless
// driver feeds events between frames; BeginFrame latches them, so "pressed this frame" and
// "released this frame" hold for exactly one frame.
//
// Screen points are window pixels with the origin at the bottom-left and y up. The game is laid
// out for a 1920x1080 reference screen, letterboxed into the window at 16:9.
class Input {
public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    // Events, in the order they happened.
    void FeedPointerDown(Vec2 screen);
    void FeedPointerMove(Vec2 screen);
    void FeedPointerUp(Vec2 screen);
    void FeedKeyDown(Key key);
    void FeedKeyUp(Key key);
    void FeedText(const std::string& utf8);
    void FeedScroll(float amount);

    void BeginFrame();

    bool GetPointerDown() const { return pointerDown_; }
    bool GetPointer() const { return pointerHeld_; }
    bool GetPointerUp() const { return pointerUp_; }
    Vec2 PointerPosition() const { return pointer_; }
    bool GetKeyDown(Key key) const { return keyDown_[Index(key)]; }
    bool GetKey(Key key) const { return keyHeld_[Index(key)]; }
    bool GetKeyUp(Key key) const { return keyUp_[Index(key)]; }
    const std::string& TextThisFrame() const { return text_; }
    float ScrollThisFrame() const { return scroll_; }
    // The player is busy: something is held, happened this frame or waits for the next one.
    bool IsActive() const;
    // Marks a key as used up, so that one press is not taken by two listeners.
    void ConsumeKey(Key key) { keyDown_[Index(key)] = false; }

    // Screen geometry.
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return screen_; }
    // The 16:9 area of the window that shows the game, in screen pixels.
    Rect Viewport() const;
    float CanvasScale() const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    Vec2 ScreenToWorld(Vec2 screen, const Camera& camera) const;
    Vec2 WorldToScreen(Vec2 world, const Camera& camera) const;
    Vec2 PointerCanvas() const { return ScreenToCanvas(pointer_); }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    enum class EventKind { Down, Move, Up, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        Vec2 point;
        Key key = Key::None;
    };

    std::vector<Event> queue_;
    std::string pendingText_;
    float pendingScroll_ = 0.0f;
    Vec2 screen_{kReferenceWidth, kReferenceHeight};
    Vec2 pointer_;
    bool pointerDown_ = false;
    bool pointerHeld_ = false;
    bool pointerUp_ = false;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyDown_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyHeld_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyUp_{};
    std::string text_;
    float scroll_ = 0.0f;
};

}  // namespace engine
