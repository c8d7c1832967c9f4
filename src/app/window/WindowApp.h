#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/window/FrameStats.h"
#include "app/window/WindowGeometry.h"
#include "engine/stores/DisplayPreferences.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class Runtime;
}

namespace app {

class ArtLibrary;
class FontLibrary;
class Renderer;
class MixerAudioBackend;
class DesktopServices;

// The game in a desktop window. Open() starts SDL and makes the window, the renderer, the art,
// the fonts, the sound and the desktop services; RunOneFrame() then plays one frame and is
// called again and again by the main loop (on the web, by the browser):
//
//     WindowApp window(runtime, options, dataFolder);
//     if (!window.Open(error)) { report error; }
//     while (window.RunOneFrame()) {}
//
// The runtime is the caller's and must outlive the window; its scene list should be registered
// and the first scene loaded before the first frame. Closing the window, SIGINT or SIGTERM
// ends the game through Runtime::Quit, after which RunOneFrame returns false.
//
// Frames come at most 60 times a second. While nothing moves (see Runtime::NextFrameWanted)
// and the picture is the one on screen, the window sleeps until the player does something or
// the next timed wait is over, and the time it slept passes the game clock without a frame.
// A frame that looks like the one on screen is stepped but not drawn.
class WindowApp {
public:
    WindowApp(engine::Runtime& runtime, const Options& options, std::string dataFolder);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // False with a message that says what is missing (no display, no renderer).
    bool Open(std::string& error);
    // One frame: rest (the rest of a 60 Hz frame, or asleep while nothing moves), events in,
    // step, draw, show. False once the game has ended.
    bool RunOneFrame();
    const FrameStats& Stats() const { return stats_; }

    SDL_Window* Window() const { return window_; }
    // SDL's name for the renderer in use ("opengl", "software" ...), for a start-up line.
    const std::string& RendererName() const { return rendererName_; }
    bool IsSoftwareRenderer() const { return isSoftware_; }
    bool HasVsync() const { return hasVsync_; }

private:
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void UpdatePause();
    void SyncScreenSize();
    void SyncTextInput();
    void Rest();
    void Sleep();
    float TakeFrameTime();
    void DrawAndPresent();
    bool WriteFrame(const std::string& path, std::string& error);

    // The desktop's comforts: the window's place remembered between runs, F11 (or Alt+Enter)
    // for full screen, F12 for a screenshot in the data folder, and a short line on screen
    // that says what happened.
    bool HandleDesktopKey(const SDL_Event& event);
    bool OpenAtRememberedPlace(std::uint32_t flags);
    void TrackWindowedPlace();
    void SaveWindowPlace();
    void ToggleFullscreen();
    void SetFullscreen(bool isOn);
    void FollowFullscreenPreference();
    void TakeScreenshot();
    void ShowNote(const std::string& text);

    engine::Runtime& runtime_;
    Options options_;
    std::string dataFolder_;
    WindowGeometry geometry_;

    bool isSdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<ArtLibrary> art_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<MixerAudioBackend> audio_;
    std::unique_ptr<DesktopServices> services_;

    std::string rendererName_;
    FrameStats stats_;
    std::uint64_t openCounter_ = 0;
    std::uint64_t lastCounter_ = 0;
    double sleptSeconds_ = 0.0;  // since the last frame
    std::uint64_t shownFingerprint_ = 0;
    bool isShown_ = false;  // the screen holds the frame of shownFingerprint_
    bool isIdle_ = false;
    std::int64_t fingerId_ = -1;  // the finger that acts as the pointer, -1 for none
    bool isSoftware_ = false;
    bool hasVsync_ = false;
    bool isMinimised_ = false;
    bool hasFocus_ = true;
    bool isPaused_ = false;
    bool isTextInputOn_ = false;
    bool isDone_ = false;

    engine::WindowPlace windowed_;  // the last place while neither full screen nor maximised
    // The preference "windowFullscreen" as the window last followed or wrote it.
    bool fullscreenPreference_ = false;
    bool isScreenshotAsked_ = false;
    std::string note_;
    std::uint64_t noteShownAt_ = 0;  // SDL ticks, ms
};

}  // namespace app
