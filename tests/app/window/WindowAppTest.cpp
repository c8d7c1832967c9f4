/*
 * Runs the real window for a few frames and checks what the keys and the full-screen preference do
 * to it. Each test loads an empty scene into a runtime, opens the window at 800 by 450, pushes key
 * events and steps a frame so that they are handled. Results are read from SDL's window flags, the
 * preferences and the data folder. That folder is temporary and is declared first, so it outlasts
 * the window and runtime that use it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/window/WindowApp.h"
#include "engine/core/Runtime.h"
#include "engine/random/SeededRandom.h"
#include "engine/stores/DisplayPreferences.h"
#include "engine/stores/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

void PressKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
    // SDL copies an event when it is pushed, so the same struct can be changed and sent again as
    // the release.
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

// The window under SDL's offscreen driver (set for every test): a real window and renderer,
// nothing on a screen.
TEST(WindowApp, RemembersItsSizeAndFullScreenAndSavesF12ScreenshotsInTheDataFolder) {
    testing_support::TempFolder data;
    {
        // The inner block destroys the window and the runtime before the checks below, which
        // therefore see only what was left on disk.
        engine::Runtime runtime(std::make_unique<engine::SeededRandom>(1), data.Str());
        runtime.RegisterScene("Empty", [](engine::Scene&) {});
        // Loading takes two steps: the scene is requested by index, then the pending load is
        // applied.
        ASSERT_TRUE(runtime.LoadScene(0) && runtime.ApplyPendingLoad());
        app::Options options;
        std::string error;
        ASSERT_TRUE(app::CommandLine::Parse({"--windowed", "800x450"}, options, error)) << error;
        app::WindowApp window(runtime, options, data.Str());
        ASSERT_TRUE(window.Open(error)) << error;
        ASSERT_TRUE(window.RunOneFrame());
        // Both keys wait in SDL's queue until the next frame, so one frame has to handle the
        // screenshot and the switch together.
        PressKey(SDLK_F12);
        PressKey(SDLK_F11);
        ASSERT_TRUE(window.RunOneFrame());
        EXPECT_NE(SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_FULLSCREEN, 0u);
    }
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path() / "screenshots")) {
        EXPECT_EQ(entry.path().extension(), ".png");
        // Rules out a file that was created but left empty.
        EXPECT_GT(entry.file_size(), 100u);
        ++shots;
    }
    EXPECT_EQ(shots, 1);

    engine::PreferenceStore store(data.Str() + "/preferences.json");
    engine::WindowPlace place;
    ASSERT_TRUE(engine::DisplayPreferences::LoadWindowPlace(store, place));
    // The window closed in full screen, yet the size kept is the windowed one, so leaving full
    // screen later can go back to it.
    EXPECT_EQ(place.width, 800);
    EXPECT_EQ(place.height, 450);
    EXPECT_TRUE(place.isFullscreen);
}

// The settings panel switches full screen through the preference; the window follows at its
// next frame, and F11 writes what it did back, so the panel shows it.
TEST(WindowApp, FollowsTheFullScreenPreferenceAndWritesF11Back) {
    testing_support::TempFolder data;
    engine::Runtime runtime(std::make_unique<engine::SeededRandom>(1), data.Str());
    runtime.RegisterScene("Empty", [](engine::Scene&) {});
    ASSERT_TRUE(runtime.LoadScene(0) && runtime.ApplyPendingLoad());
    app::Options options;
    std::string error;
    ASSERT_TRUE(app::CommandLine::Parse({"--windowed", "800x450"}, options, error)) << error;
    app::WindowApp window(runtime, options, data.Str());
    ASSERT_TRUE(window.Open(error)) << error;
    ASSERT_TRUE(window.RunOneFrame());
    // Makes sure the window starts out windowed; otherwise the change below would show nothing.
    EXPECT_EQ(SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_FULLSCREEN, 0u);
    // Only the preference changes here; the window itself is not touched until the next frame
    // reads it.
    engine::DisplayPreferences::SetFullscreen(runtime.Preferences(), true);
    ASSERT_TRUE(window.RunOneFrame());
    EXPECT_NE(SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_FULLSCREEN, 0u);
    PressKey(SDLK_F11);
    ASSERT_TRUE(window.RunOneFrame());
    EXPECT_EQ(SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_FALSE(engine::DisplayPreferences::IsFullscreen(runtime.Preferences()));
}

}  // namespace
