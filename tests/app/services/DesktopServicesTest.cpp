/*
 * Checks the services that hand work to the desktop: opening addresses, launching helpers,
 * capturing the screen, sharing a picture and reading the clock. The harmless command "true" takes
 * the place of a real opener, so a launch succeeds without anything appearing. Services report
 * through a callback that appends to a local log, and tests check how many messages came as well
 * as what they say. Files go to a temporary folder, and their contents show when a write took
 * place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/services/DesktopLocalClock.h"
#include "app/services/DesktopScreenCapture.h"
#include "app/services/DesktopShareSheet.h"
#include "app/services/DesktopUrlOpener.h"
#include "app/services/ProcessLauncher.h"
#include "support/TempFolder.h"

namespace {

using testing_support::TempFolder;

struct UrlCase {
    const char* url;
    bool isAllowed;
};

TEST(DesktopUrlOpener, OpensOnlyWebAndMailAddresses) {
    const UrlCase cases[] = {
        {"https://play.example.com/store/apps/details?id=uk.capstake.game", true},
        {"HTTP://example.com", true},
        {"mailto:hello@example.com?subject=Feedback: Capstake&body=I pressed the Ad button 0",
         true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https://", false},
        {"https:///etc", false},
        {"mailto:", false},
        {"https://example.com/\nrm -rf", false},
        {"", false},
    };
    for (const UrlCase& c : cases) {
        EXPECT_EQ(app::DesktopUrlOpener::IsAllowed(c.url), c.isAllowed) << c.url;
    }
    // Spaces and quotation marks are encoded, while the characters that give the address its
    // structure, such as ?, = and &, stay as they are.
    EXPECT_EQ(app::DesktopUrlOpener::Escape("mailto:a@b.c?subject=Hi there&body=1. \"Feels\""),
              "mailto:a@b.c?subject=Hi%20there&body=1.%20%22Feels%22");

    std::vector<std::string> log;
    app::DesktopUrlOpener refuser([&log](const std::string& m) { log.push_back(m); }, "true");
    EXPECT_FALSE(refuser.Open("file:///etc/passwd"));
    // Stops the test here if nothing was logged, since the next line reads the first entry.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("only web"), std::string::npos);
    EXPECT_TRUE(refuser.Open("https://example.com"));
}

TEST(ProcessLauncher, ReportsAHelperThatIsNotThere) {
    std::string error;
    EXPECT_TRUE(app::ProcessLauncher::Launch("true", "https://example.com", error)) << error;
    EXPECT_FALSE(app::ProcessLauncher::Launch("capstake-no-such-helper", "x", error));
    EXPECT_NE(error.find("capstake-no-such-helper"), std::string::npos);
}

TEST(DesktopScreenCapture, WritesADrawnFrameAtOnceAndALaterOneWhenItIsDrawn) {
    TempFolder folder;
    std::vector<std::string> log;
    app::DesktopScreenCapture capture((folder.Path() / "cache").string(),
                                      [&log](const std::string& m) { log.push_back(m); });
    EXPECT_EQ(capture.CapturePng("shared img.png"), "") << "no window to read from";
    // The writer holds this by reference, so the number in the file is the one current at the
    // moment of writing, not of asking.
    int frame = 0;
    capture.SetFrameWriter([&frame](const std::string& path, std::string&) {
        std::ofstream(path) << "frame " << frame;
        return true;
    });
    // The name must be a plain file name: one that climbs out of the cache folder gives an empty
    // path.
    EXPECT_EQ(capture.CapturePng("../escape.png"), "");

    // Asked for in the middle of a frame: written once that frame has been drawn.
    frame = 1;
    const std::string path = capture.CapturePng("shared img.png");
    EXPECT_EQ(path, (folder.Path() / "cache" / "shared img.png").string());
    // The path is handed out before the file exists, so whoever receives it must be ready to wait.
    EXPECT_FALSE(std::filesystem::exists(path));
    frame = 2;
    capture.BeginDrawnFrame();
    capture.EndDrawnFrame();
    std::stringstream first;
    first << std::ifstream(path).rdbuf();
    // The request was made at frame 1, so "frame 2" shows that the write waited for the end of the
    // next drawn frame.
    EXPECT_EQ(first.str(), "frame 2");

    // Asked for at the end of a drawn frame: written at once, over the earlier file.
    frame = 3;
    capture.BeginDrawnFrame();
    capture.CapturePng("shared img.png");
    capture.EndDrawnFrame();
    std::stringstream second;
    second << std::ifstream(path).rdbuf();
    EXPECT_EQ(second.str(), "frame 3");
    // Two messages match the two refused requests at the start; captures that work, even late
    // ones, log nothing.
    EXPECT_EQ(log.size(), 2u);
}

TEST(DesktopShareSheet, CopiesThePictureWithItsTextAndWaitsForACaptureInProgress) {
    TempFolder folder;
    const std::filesystem::path shot = folder.Path() / "cache" / "shared img.png";
    std::filesystem::create_directories(shot.parent_path());
    std::vector<std::string> log;
    app::DesktopShareSheet sheet((folder.Path() / "shared").string(),
                                 [&log](const std::string& m) { log.push_back(m); }, "true");

    sheet.Share(shot.string(), "I've got news!", "first");
    // The picture is not there yet, so the request is held and Update has to finish it.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shared" / "shared img.png"));
    std::ofstream(shot) << "png";
    sheet.Update();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "shared" / "shared img.png"));

    sheet.Share(shot.string(), "I've got news!", "second");
    std::stringstream note;
    // Read without a call to Update: with the picture present, Share does its work at once. The
    // note is named after the picture and replaces the first one.
    note << std::ifstream(folder.Path() / "shared" / "shared img.txt").rdbuf();
    EXPECT_EQ(note.str(), "Subject: I've got news!\n\nsecond\n");
    EXPECT_TRUE(log.empty()) << log.front();

    // A picture that never comes is given up on, with a message.
    sheet.Share((folder.Path() / "cache" / "never.png").string(), "s", "t");
    // Waiting is counted in calls to Update, and 40 are enough to run out. The single message
    // shows that the request is dropped and not reported again.
    for (int i = 0; i < 40; ++i) {
        sheet.Update();
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("never written"), std::string::npos);
}

TEST(DesktopLocalClock, ReadsAPlausibleLocalTime) {
    const engine::LocalTime now = app::DesktopLocalClock().Now();
    // A year counted from 1900, as in the C library's tm, would be 124 here and fail.
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_LE(now.hour, 23);
}

}  // namespace
