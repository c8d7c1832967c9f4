#include "app/window/WindowApp.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "app/AppIcon.h"
#include "app/art/AppIconArtist.h"
#include "app/art/ArtLibrary.h"
#include "app/render/FontLibrary.h"
#include "app/render/Renderer.h"
#include "app/services/DesktopServices.h"
#include "app/sound/MixerAudioBackend.h"
#include "app/window/ScreenshotFolder.h"
#include "app/window/SdlKeys.h"
#include "app/window/StopSignal.h"
#include "app/window/WindowPlacement.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/FocusNavigator.h"
#include "engine/services/TestServices.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/widgets/TextInput.h"

namespace app {

namespace {

constexpr float kLongestFrame = 0.1f;  // seconds; a stall never becomes one giant step
constexpr float kPacedFrame = 1.0f / 60.0f;
// The longest single wait while asleep: a stop signal does not end SDL's wait for events.
constexpr int kLongestWaitMs = 250;
constexpr std::uint64_t kNoteMilliseconds = 4000;
constexpr std::uint64_t kNoteFadeMilliseconds = 600;
constexpr int kWindowIconSize = 64;

void Say(const std::string& message) {
    std::fprintf(stderr, "capstake: %s\n", message.c_str());
}

std::string NoDisplayHint() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if ((driver && *driver) || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
        return "";
    }
    return " Play from a desktop session, under a virtual display (xvfb-run), or without a "
           "window (--headless).";
}

// The desktop matches the window to its menu entry (icon, name, task list) by these names.
void NameWindowForDesktop() {
    setenv("SDL_VIDEO_X11_WMCLASS", CAPSTAKE_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", CAPSTAKE_APP_ID, 0);
    SDL_SetHint(SDL_HINT_APP_NAME, "Capstake");
}

}  // namespace

WindowApp::WindowApp(engine::Runtime& runtime, const Options& options, std::string dataFolder)
    : runtime_(runtime), options_(options), dataFolder_(std::move(dataFolder)) {}

WindowApp::~WindowApp() {
    if (options_.isFrameStats && openCounter_ != 0) {
        const double wall = static_cast<double>(SDL_GetPerformanceCounter() - openCounter_) /
                            static_cast<double>(SDL_GetPerformanceFrequency());
        std::fputs(stats_.Report(wall).c_str(), stderr);
    }
    if (window_) {
        SaveWindowPlace();
    }
    // The runtime outlives the window: it must not keep talking to what is about to go.
    runtime_.SetAudio(nullptr);
    runtime_.SetServices(runtime_.DefaultServices().services);
    services_.reset();
    renderer_.reset();
    fonts_.reset();
    art_.reset();
    audio_.reset();
    if (sdlRenderer_) {
        SDL_DestroyRenderer(sdlRenderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (isSdlStarted_) {
        SDL_Quit();
    }
}

bool WindowApp::Open(std::string& error) {
    // Our own handlers take SIGINT and SIGTERM, so that quitting goes through the game's save.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    NameWindowForDesktop();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("SDL could not start the video system: ") + SDL_GetError() + "." +
                NoDisplayHint();
        return false;
    }
    isSdlStarted_ = true;
    // With no display SDL falls back to drawing into memory, and the game would run unseen.
    // That is only right when it was asked for (a test under SDL_VIDEODRIVER=offscreen).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(wanted && std::strcmp(wanted, driver) == 0)) {
        error = std::string("No display was found (SDL could only start its \"") + driver +
                "\" video driver)." + NoDisplayHint();
        return false;
    }
    StopSignal::Install();

    fullscreenPreference_ = engine::DisplayPreferences::IsFullscreen(runtime_.Preferences());
    if (!OpenAtRememberedPlace(SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        error = std::string("The window could not be opened: ") + SDL_GetError() + "." +
                NoDisplayHint();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, engine::DisplayPreferences::kMinWindowWidth,
                             engine::DisplayPreferences::kMinWindowHeight);
    if (const SurfacePtr icon = AppIcon::MakeSurface(AppIconArtist::Draw(kWindowIconSize))) {
        SDL_SetWindowIcon(window_, icon.get());
    }

    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) {
        Say(std::string("No accelerated renderer (") + SDL_GetError() +
            "); drawing in software instead.");
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        error = std::string("No renderer could be made for the window: ") + SDL_GetError() + ".";
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
        hasVsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        isSoftware_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        rendererName_ = info.name ? info.name : "";
    }
    // SDL starts with text input on; the game asks for it only while a name is being typed.
    SDL_StopTextInput();

    // The window's renderer is the library's only one: a picture made a texture is let go.
    art_ = std::make_unique<ArtLibrary>(true);
    fonts_ = std::make_unique<FontLibrary>();
    if (!fonts_->IsReady()) {
        Say(fonts_->Error() + " The game runs without its text until a font is installed.");
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, *art_, *fonts_);

    audio_ = std::make_unique<MixerAudioBackend>(Say);
    if (audio_->IsAvailable()) {
        runtime_.SetAudio(audio_.get());
    }

    services_ = std::make_unique<DesktopServices>(dataFolder_, Say);
    services_->screenCapture.SetFrameWriter(
        [this](const std::string& path, std::string& why) { return WriteFrame(path, why); });
    runtime_.SetServices(services_->Wire(runtime_.GetServices()));

    SyncScreenSize();
    lastCounter_ = SDL_GetPerformanceCounter();
    openCounter_ = lastCounter_;
    return true;
}

bool WindowApp::RunOneFrame() {
    if (isDone_ || !window_) {
        return false;
    }
    Rest();
    if (StopSignal::IsRaised()) {
        runtime_.Quit();
    }
    PumpEvents();
    audio_->Update();
    if (runtime_.IsQuitting()) {
        isDone_ = true;
        return false;
    }
    FollowFullscreenPreference();
    if (isMinimised_) {
        // Nothing is shown, so nothing is stepped: the game is paused until it comes back.
        SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
        lastCounter_ = SDL_GetPerformanceCounter();
        sleptSeconds_ = 0.0;
        isShown_ = false;
        return true;
    }
    SyncScreenSize();
    runtime_.StepFrame(TakeFrameTime());
    SyncTextInput();
    DrawAndPresent();
    services_->shareSheet.Update();
    if (runtime_.IsQuitting()) {
        isDone_ = true;
        return false;
    }
    return true;
}

void WindowApp::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
}

void WindowApp::HandleEvent(const SDL_Event& e) {
    engine::Input& input = runtime_.GetInput();
    switch (e.type) {
        case SDL_QUIT:
            runtime_.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                input.FeedPointerMove(geometry_.FromWindow(static_cast<float>(e.motion.x),
                                                           static_cast<float>(e.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches come as finger events of their own; SDL's copies of them as mouse
            // events would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            const engine::Vec2 p = geometry_.FromWindow(static_cast<float>(e.button.x),
                                                        static_cast<float>(e.button.y));
            input.FeedPointerMove(p);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                input.FeedPointerDown(p);
            } else {
                input.FeedPointerUp(p);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                break;
            }
            const engine::Vec2 p = geometry_.FromFinger(e.tfinger.x, e.tfinger.y);
            const auto finger = static_cast<std::int64_t>(e.tfinger.fingerId);
            // The first finger down is the pointer; others are ignored until it lifts.
            if (e.type == SDL_FINGERDOWN && fingerId_ < 0) {
                fingerId_ = finger;
                input.FeedPointerMove(p);
                input.FeedPointerDown(p);
            } else if (finger == fingerId_) {
                input.FeedPointerMove(p);
                if (e.type == SDL_FINGERUP) {
                    input.FeedPointerUp(p);
                    fingerId_ = -1;
                }
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            float amount = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                amount = -amount;
            }
            input.FeedScroll(amount);
            break;
        }
        case SDL_KEYDOWN: {
            if (HandleDesktopKey(e)) {
                break;
            }
            const engine::Key key = SdlKeys::ToKey(e.key.keysym.sym);
            if (key == engine::Key::None) {
                break;
            }
            if (e.key.repeat) {
                // Held keys repeat in the game's own time (the focus ring, a held card); only
                // deleting text follows the desktop's repeat.
                if (key == engine::Key::Backspace || key == engine::Key::Delete) {
                    input.FeedKeyUp(key);
                    input.FeedKeyDown(key);
                }
                break;
            }
            input.FeedKeyDown(key);
            break;
        }
        case SDL_KEYUP: {
            const engine::Key key = SdlKeys::ToKey(e.key.keysym.sym);
            if (key != engine::Key::None) {
                input.FeedKeyUp(key);
            }
            break;
        }
        case SDL_TEXTINPUT:
            input.FeedText(e.text.text);
            break;
        default:
            break;
    }
}

void WindowApp::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            runtime_.Quit();
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            SyncScreenSize();
            isShown_ = false;
            TrackWindowedPlace();
            return;
        case SDL_WINDOWEVENT_MOVED:
            TrackWindowedPlace();
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            // The desktop lost what was on screen; the next frame is drawn whatever it shows.
            isShown_ = false;
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            isMinimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            isMinimised_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            hasFocus_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hasFocus_ = true;
            break;
        default:
            return;
    }
    UpdatePause();
}

void WindowApp::UpdatePause() {
    const bool paused = isMinimised_ || !hasFocus_;
    if (paused != isPaused_ && !runtime_.IsQuitting()) {
        isPaused_ = paused;
        runtime_.Pause(paused);
    }
}

void WindowApp::SyncScreenSize() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(sdlRenderer_, &dw, &dh) != 0) {
        dw = ww;
        dh = wh;
    }
    geometry_.SetSizes({static_cast<float>(ww), static_cast<float>(wh)},
                       {static_cast<float>(dw), static_cast<float>(dh)});
    runtime_.GetInput().SetScreenSize(geometry_.DrawableSize());
}

void WindowApp::SyncTextInput() {
    bool isEditing = false;
    for (const engine::TextInput* t : runtime_.CurrentScene().FindAll<engine::TextInput>()) {
        if (t->IsFocused() && t->IsActiveAndEnabled()) {
            isEditing = true;
            break;
        }
    }
    if (isEditing != isTextInputOn_) {
        isTextInputOn_ = isEditing;
        if (isEditing) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

void WindowApp::Rest() {
    if (isIdle_) {
        Sleep();
        return;
    }
    // Nothing else may hold the loop to the display (no vsync, or a virtual display that
    // ignores it): what is left of a 60 Hz frame is spent waiting, an event ends it early.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double elapsed =
        static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) / frequency;
    if (elapsed < kPacedFrame) {
        const int ms = static_cast<int>((kPacedFrame - elapsed) * 1000.0);
        if (ms > 0) {
            SDL_WaitEventTimeout(nullptr, ms);
        }
    }
}

void WindowApp::Sleep() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    const double now = runtime_.Clock().Time();
    const double wake = runtime_.NextFrameWanted();
    const double wait = std::isinf(wake) ? std::numeric_limits<double>::infinity() : wake - now;
    while (!StopSignal::IsRaised()) {
        const double slept = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (slept >= wait) {
            break;
        }
        const double left = std::min(wait - slept, kLongestWaitMs / 1000.0);
        if (SDL_WaitEventTimeout(nullptr,
                                 std::max(1, static_cast<int>(std::ceil(left * 1000.0))))) {
            break;
        }
    }
    const double slept = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    sleptSeconds_ += slept;
    stats_.AddIdle(slept);
}

float WindowApp::TakeFrameTime() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - lastCounter_) / frequency;
    lastCounter_ = now;
    if (sleptSeconds_ > 0.0) {
        // The time asleep passes without a frame; the frame that wakes is an ordinary one.
        const double dt = std::min(elapsed, static_cast<double>(kPacedFrame));
        runtime_.Clock().Skip(elapsed - dt);
        sleptSeconds_ = 0.0;
        return static_cast<float>(dt);
    }
    return std::clamp(static_cast<float>(elapsed), 0.0f, kLongestFrame);
}

void WindowApp::DrawAndPresent() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    engine::Scene& scene = runtime_.CurrentScene();
    const engine::FocusNavigator* navigator = scene.Find<engine::FocusNavigator>();
    renderer_->SetFocusHighlight(navigator ? navigator->FocusedEntity() : nullptr);
    renderer_->Prepare(scene);
    const std::uint64_t fingerprint = renderer_->Fingerprint();
    const std::uint64_t noteShownFor = SDL_GetTicks64() - noteShownAt_;
    const bool isNoteShown = !note_.empty() && noteShownFor < kNoteMilliseconds;
    // A screenshot reads the drawn frame back, so a frame that takes one is drawn; a fading note
    // is drawn again every frame.
    const bool isDrawn = !isShown_ || fingerprint != shownFingerprint_ || isNoteShown ||
                         isScreenshotAsked_ || scene.Routines().IsAnyWaitingForEndOfFrame();
    if (isDrawn) {
        renderer_->Submit();
    }
    if (isScreenshotAsked_) {
        TakeScreenshot();
    }
    // The frame is drawn but not shown yet: the end of the frame (where the game takes its
    // screenshots) can still read it back.
    services_->screenCapture.BeginDrawnFrame();
    runtime_.FinishFrame();
    services_->screenCapture.EndDrawnFrame();
    const Uint64 drawn = SDL_GetPerformanceCounter();
    stats_.AddFrame(static_cast<double>(drawn - lastCounter_) / frequency);
    if (isDrawn) {
        // The note goes over the finished frame, so that no screenshot shows it; the screen
        // then holds more than the frame, and the frame after it is drawn again.
        if (isNoteShown) {
            const std::uint64_t left = kNoteMilliseconds - noteShownFor;
            renderer_->DrawNote(note_,
                                std::min(1.0f, static_cast<float>(left) /
                                                   static_cast<float>(kNoteFadeMilliseconds)));
        }
        SDL_RenderPresent(sdlRenderer_);
        stats_.AddPresent(static_cast<double>(SDL_GetPerformanceCounter() - drawn) / frequency);
        stats_.MarkFirstPresent();
        shownFingerprint_ = fingerprint;
        isShown_ = !isNoteShown;
    }
    // Asleep from here while nothing moves and nothing changed on screen; a scene loaded at
    // the end of the frame is drawn first.
    isIdle_ = !isDrawn && runtime_.NextFrameWanted() > runtime_.Clock().Time();
}

bool WindowApp::WriteFrame(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) {
        error = SDL_GetError();
    }
    SDL_FreeSurface(shot);
    return ok;
}

bool WindowApp::HandleDesktopKey(const SDL_Event& e) {
    const SDL_Keycode sym = e.key.keysym.sym;
    const bool isAlt = (e.key.keysym.mod & KMOD_ALT) != 0;
    if (sym == SDLK_F11 || (isAlt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
        if (!e.key.repeat) {
            ToggleFullscreen();
        }
        return true;
    }
    if (sym == SDLK_F12) {
        isScreenshotAsked_ = isScreenshotAsked_ || !e.key.repeat;
        return true;
    }
    return false;
}

bool WindowApp::OpenAtRememberedPlace(std::uint32_t flags) {
    const WindowPlacement::Opening opening =
        WindowPlacement::Choose(options_, runtime_.Preferences(), WindowPlacement::Displays());
    const engine::WindowPlace& place = opening.place;
    windowed_ = place;
    if (place.isFullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else if (place.isMaximised) {
        flags |= SDL_WINDOW_MAXIMIZED;
    }
    const int x = opening.hasPosition ? place.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = opening.hasPosition ? place.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    window_ = SDL_CreateWindow("Capstake", x, y, place.width, place.height, flags);
    if (window_ && !opening.hasPosition) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    }
    return window_ != nullptr;
}

void WindowApp::TrackWindowedPlace() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) {
        return;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void WindowApp::SaveWindowPlace() {
    TrackWindowedPlace();
    const Uint32 flags = SDL_GetWindowFlags(window_);
    engine::WindowPlace place = windowed_;
    place.isFullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    place.isMaximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    engine::DisplayPreferences::SaveWindowPlace(runtime_.Preferences(), place);
}

void WindowApp::ToggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SetFullscreen(!isFullscreen);
}

void WindowApp::SetFullscreen(bool isOn) {
    TrackWindowedPlace();
    if (SDL_SetWindowFullscreen(window_, isOn ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Say(std::string("Full screen could not be switched: ") + SDL_GetError() + ".");
    }
    const bool isFullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    // Remembered at once, so the settings panel shows it and the next start opens the same way.
    engine::DisplayPreferences::SetFullscreen(runtime_.Preferences(), isFullscreen);
    fullscreenPreference_ = isFullscreen;
    SyncScreenSize();
}

// The settings panel switches full screen through the preference; a change of it since the
// last frame is followed. The place the window opened in (--windowed for one run) is left alone
// until the player asks.
void WindowApp::FollowFullscreenPreference() {
    const bool wanted = engine::DisplayPreferences::IsFullscreen(runtime_.Preferences());
    if (wanted != fullscreenPreference_) {
        SetFullscreen(wanted);
    }
}

void WindowApp::TakeScreenshot() {
    isScreenshotAsked_ = false;
    std::string error;
    const std::string path = ScreenshotFolder::NewFile(dataFolder_, error);
    if (!path.empty() && !WriteFrame(path, error)) {
        error = "it could not be written to " + path + " (" + error + ")";
    }
    if (path.empty() || !error.empty()) {
        Say("The screenshot was not saved: " + error + ".");
        ShowNote("The screenshot was not saved");
        return;
    }
    Say("Screenshot saved to " + path);
    ShowNote("Screenshot saved to " + ScreenshotFolder::Shortened(path));
}

void WindowApp::ShowNote(const std::string& text) {
    note_ = text;
    noteShownAt_ = SDL_GetTicks64();
}

}  // namespace app
