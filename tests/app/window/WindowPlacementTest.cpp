/*
 * Checks where the window opens, how its place is kept between runs, and how screenshot files are
 * named. A place is saved through DisplayPreferences into a preference store, and
 * WindowPlacement::Choose combines it with the command line and the list of screens. Each test
 * works in its own temporary folder, so nothing stored by one can reach another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/window/ScreenshotFolder.h"
#include "app/window/WindowPlacement.h"
#include "engine/stores/DisplayPreferences.h"
#include "engine/stores/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

using app::DisplayArea;
using app::WindowPlacement;
using engine::DisplayPreferences;
using engine::WindowPlace;

// Areas are x, y, width and height. The second screen begins where the first ends, so it covers x
// from 1920 up to 3200.
const std::vector<DisplayArea> kOneScreen{{0, 0, 1920, 1050}};
const std::vector<DisplayArea> kTwoScreens{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};

WindowPlace Place(int x, int y, int w, int h, bool fullscreen = false, bool maximised = false) {
    WindowPlace p;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.isFullscreen = fullscreen;
    p.isMaximised = maximised;
    return p;
}

TEST(DisplayPreferences, WindowPlaceAndLargerTextSurviveARestart) {
    testing_support::TempFolder folder;
    const std::string path = folder.Str() + "/preferences.json";
    {
        // The first store goes out of scope before the second opens the same path, so the values
        // read later must come from the file.
        engine::PreferenceStore store(path);
        EXPECT_FALSE(DisplayPreferences::IsLargerText(store));
        EXPECT_FLOAT_EQ(DisplayPreferences::TextScale(store), 1.0f);
        WindowPlace nothing;
        // An empty store reports that there is no place, which is how a first run is told from a
        // later one.
        EXPECT_FALSE(DisplayPreferences::LoadWindowPlace(store, nothing));
        DisplayPreferences::SaveWindowPlace(store, Place(2000, 40, 1100, 700, false, true));
        DisplayPreferences::SetLargerText(store, true);
    }
    engine::PreferenceStore store(path);
    EXPECT_TRUE(DisplayPreferences::IsLargerText(store));
    EXPECT_FLOAT_EQ(DisplayPreferences::TextScale(store), DisplayPreferences::kLargerTextScale);
    WindowPlace place;
    ASSERT_TRUE(DisplayPreferences::LoadWindowPlace(store, place));
    EXPECT_EQ(place.x, 2000);
    EXPECT_EQ(place.y, 40);
    EXPECT_EQ(place.width, 1100);
    EXPECT_EQ(place.height, 700);
    EXPECT_FALSE(place.isFullscreen);
    EXPECT_TRUE(place.isMaximised);
}

TEST(WindowPlacement, OpensWhereItWasUnlessTheCommandLineOrTheDesktopSaysOtherwise) {
    // With hasStored false the store stays empty and stored is ignored. With hasPosition false the
    // expected x and y are not compared, because the window is to be centred.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool hasStored;
        WindowPlace stored;
        std::vector<DisplayArea> displays;
        WindowPlace expected;
        bool hasPosition;
    };
    // A place at x 2100 lies on the second screen, which covers 1920 to 3200. With only the first
    // screen it is off the desktop, so the position is dropped but the 1000 by 700 size stays. A
    // 2560 by 1440 window is cut to 1920 by 1050 and keeps its position. A command-line switch
    // overrides the stored state: --windowed clears full screen, and --fullscreen also clears the
    // maximised flag.
    const Case cases[] = {
        {"first run: the default size, centred",
         {},
         false,
         {},
         kOneScreen,
         Place(0, 0, 1280, 720),
         false},
        {"as it was left",
         {},
         true,
         Place(100, 80, 1400, 800, false, true),
         kOneScreen,
         Place(100, 80, 1400, 800, false, true),
         true},
        {"full screen as it was left",
         {},
         true,
         Place(10, 10, 900, 600, true),
         kOneScreen,
         Place(10, 10, 900, 600, true),
         true},
        {"on the second screen",
         {},
         true,
         Place(2100, 100, 1000, 700),
         kTwoScreens,
         Place(2100, 100, 1000, 700),
         true},
        {"the second screen unplugged: centred",
         {},
         true,
         Place(2100, 100, 1000, 700),
         kOneScreen,
         Place(2100, 100, 1000, 700),
         false},
        {"title bar above the screen: centred",
         {},
         true,
         Place(100, -400, 800, 600),
         kOneScreen,
         Place(100, -400, 800, 600),
         false},
        {"larger than the screen now: brought inside",
         {},
         true,
         Place(0, 0, 2560, 1440),
         kOneScreen,
         Place(0, 0, 1920, 1050),
         true},
        {"--windowed chooses the size and the windowed state",
         {"--windowed", "1024x576"},
         true,
         Place(100, 80, 1400, 800, true),
         kOneScreen,
         Place(100, 80, 1024, 576),
         true},
        {"--fullscreen keeps the remembered size",
         {"--fullscreen"},
         true,
         Place(100, 80, 1400, 800, false, true),
         kOneScreen,
         Place(100, 80, 1400, 800, true),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps a place saved by an earlier row out of the first-run
        // row.
        testing_support::TempFolder folder;
        engine::PreferenceStore store(folder.Str() + "/preferences.json");
        if (c.hasStored) {
            DisplayPreferences::SaveWindowPlace(store, c.stored);
        }
        app::Options options;
        std::string error;
        ASSERT_TRUE(app::CommandLine::Parse(c.args, options, error)) << error;
        const WindowPlacement::Opening opening =
            WindowPlacement::Choose(options, store, c.displays);
        EXPECT_EQ(opening.hasPosition, c.hasPosition);
        // Without a position, x and y carry no promise, so only the size and the flags are
        // checked.
        if (c.hasPosition) {
            EXPECT_EQ(opening.place.x, c.expected.x);
            EXPECT_EQ(opening.place.y, c.expected.y);
        }
        EXPECT_EQ(opening.place.width, c.expected.width);
        EXPECT_EQ(opening.place.height, c.expected.height);
        EXPECT_EQ(opening.place.isFullscreen, c.expected.isFullscreen);
        EXPECT_EQ(opening.place.isMaximised, c.expected.isMaximised);
    }
}

TEST(WindowPlacement, ADamagedRememberedSizeIsNotUsed) {
    testing_support::TempFolder folder;
    engine::PreferenceStore store(folder.Str() + "/preferences.json");
    // The position is fine by itself; only the zero width and negative height are bad.
    DisplayPreferences::SaveWindowPlace(store, Place(50, 50, 0, -20));
    const WindowPlacement::Opening opening =
        WindowPlacement::Choose(app::Options(), store, kOneScreen);
    // One bad size discards the whole stored place, position included, and the first-run size is
    // used.
    EXPECT_FALSE(opening.hasPosition);
    EXPECT_EQ(opening.place.width, 1280);
    EXPECT_EQ(opening.place.height, 720);
}

TEST(ScreenshotFolder, EachPictureGetsANewFileBesideTheSavedGame) {
    testing_support::TempFolder folder;
    std::string error;
    // The time stamp is passed in, so the test can ask for the same one twice and force a name
    // clash.
    const std::string first =
        app::ScreenshotFolder::NewFileAt(folder.Str(), "2026-12-23-101500", error);
    EXPECT_EQ(first, folder.Str() + "/screenshots/capstake-2026-12-23-101500.png");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "screenshots"));
    // Asking for a name does not take it; the file has to exist before the next call can see the
    // clash. The temporary stream closes at the end of the statement.
    std::ofstream(first) << "taken";
    const std::string second =
        app::ScreenshotFolder::NewFileAt(folder.Str(), "2026-12-23-101500", error);
    // The same stamp now gets the suffix -2, so the first picture is not overwritten.
    EXPECT_EQ(second, folder.Str() + "/screenshots/capstake-2026-12-23-101500-2.png");

    // A data folder that is a file cannot hold the folder: a message, and no path.
    std::ofstream(folder.Path() / "not-a-folder") << "x";
    // Emptied so that the message found below can only come from this call.
    error.clear();
    EXPECT_EQ(
        app::ScreenshotFolder::NewFileAt((folder.Path() / "not-a-folder").string(), "x", error),
        "");
    EXPECT_NE(error.find("could not be made"), std::string::npos) << error;
}

}  // namespace
