/*
 * Queues raw events between frames and turns them into per-frame state, and converts points
 * between window, canvas and world space. Feed calls only store; BeginFrame replays the queue in
 * order, so queries keep their answers until the next frame, apart from consumed keys. The
 * conversions all rest on Viewport, the centred area that keeps the reference aspect.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"

namespace engine {

void Input::FeedPointerDown(Vec2 screen) {
    queue_.push_back({EventKind::Down, screen});
}
void Input::FeedPointerMove(Vec2 screen) {
    queue_.push_back({EventKind::Move, screen});
}
void Input::FeedPointerUp(Vec2 screen) {
    queue_.push_back({EventKind::Up, screen});
}
void Input::FeedKeyDown(Key key) {
    queue_.push_back({EventKind::KeyDown, {}, key});
}
void Input::FeedKeyUp(Key key) {
    queue_.push_back({EventKind::KeyUp, {}, key});
}
void Input::FeedText(const std::string& utf8) {
    pendingText_ += utf8;
}
void Input::FeedScroll(float amount) {
    pendingScroll_ += amount;
}

bool Input::IsActive() const {
    if (!queue_.empty() || !pendingText_.empty() || pendingScroll_ != 0.0f || pointerHeld_ ||
        pointerDown_ || pointerUp_ || !text_.empty() || scroll_ != 0.0f) {
        return true;
    }
    for (std::size_t i = 0; i < keyHeld_.size(); ++i) {
        if (keyHeld_[i] || keyDown_[i] || keyUp_[i]) {
            return true;
        }
    }
    return false;
}

// A press and release queued between two frames leave both pointerDown_ and pointerUp_ true with
// pointerHeld_ false, so a quick click is not lost.
void Input::BeginFrame() {
    pointerDown_ = false;
    pointerUp_ = false;
    keyDown_.fill(false);
    keyUp_.fill(false);
    for (const Event& e : queue_) {
        switch (e.kind) {
            case EventKind::Down:
                pointer_ = e.point;
                pointerDown_ = true;
                pointerHeld_ = true;
                break;
            case EventKind::Move:
                pointer_ = e.point;
                break;
            case EventKind::Up:
                pointer_ = e.point;
                pointerUp_ = true;
                pointerHeld_ = false;
                break;
            case EventKind::KeyDown:
                // A repeated key-down for a key already held is not a fresh press; only a release
                // makes the next one count.
                if (!keyHeld_[Index(e.key)]) {
                    keyDown_[Index(e.key)] = true;
                }
                keyHeld_[Index(e.key)] = true;
                break;
            case EventKind::KeyUp:
                keyUp_[Index(e.key)] = true;
                keyHeld_[Index(e.key)] = false;
                break;
        }
    }
    queue_.clear();
    // The swap hands over the waiting text, and the clear then discards last frame's text that
    // came back in exchange.
    text_.swap(pendingText_);
    pendingText_.clear();
    scroll_ = pendingScroll_;
    pendingScroll_ = 0.0f;
}

void Input::SetScreenSize(Vec2 pixels) {
    // At least one pixel each way keeps the divisions in Viewport and ScreenToCanvas from dividing
    // by zero.
    screen_ = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)};
}

// A 1920x1200 window has ratio 1.6, below 16:9, so the height becomes 1080 and the area starts at
// (0, 60).
Rect Input::Viewport() const {
    const float aspect = kReferenceWidth / kReferenceHeight;
    Vec2 size = screen_;
    if (size.x / size.y > aspect) {
        size.x = size.y * aspect;  // pillarbox: bars left and right
    } else {
        size.y = size.x / aspect;  // letterbox: bars top and bottom
    }
    return {(screen_ - size) * 0.5f, size};
}

float Input::CanvasScale() const {
    return Viewport().size.y / kReferenceHeight;
}

// Points in the bars are not clamped: they come out negative or beyond the reference size.
Vec2 Input::ScreenToCanvas(Vec2 screen) const {
    const Rect v = Viewport();
    return (screen - v.min) / CanvasScale();
}

Vec2 Input::CanvasToScreen(Vec2 canvas) const {
    return Viewport().min + canvas * CanvasScale();
}

Vec2 Input::ScreenToWorld(Vec2 screen, const Camera& camera) const {
    const Vec2 canvas = ScreenToCanvas(screen);
    // orthographicSize is half the visible height. At size 5 a canvas pixel is 10 / 1080 units, so
    // the top edge, 540 pixels above the centre, lies 5 units above the camera.
    const float unitsPerPixel = 2.0f * camera.orthographicSize / kReferenceHeight;
    const Vec2 fromCentre = canvas - Vec2{kReferenceWidth, kReferenceHeight} * 0.5f;
    return camera.GetEntity().Position() + fromCentre * unitsPerPixel;
}

// Inverse of ScreenToWorld; orthographicSize must not be zero, as it is the divisor here.
Vec2 Input::WorldToScreen(Vec2 world, const Camera& camera) const {
    const float pixelsPerUnit = kReferenceHeight / (2.0f * camera.orthographicSize);
    const Vec2 canvas = (world - camera.GetEntity().Position()) * pixelsPerUnit +
                        Vec2{kReferenceWidth, kReferenceHeight} * 0.5f;
    return CanvasToScreen(canvas);
}

}  // namespace engine
