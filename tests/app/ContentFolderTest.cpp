/*
 * Checks how the content folder is chosen, first by asking Find about a folder tree that grows
 * between expectations, then by running the built binary from an unrelated folder. Each step of
 * the first test adds a candidate that outranks the previous answer, so the steps cannot be
 * reordered.
 */
#include "app/ContentFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

TEST(ContentFolder, PrefersTheFlagThenBesideTheBinaryThenTheInstallPrefix) {
    TempFolder root;
    const fs::path bin = root.Path() / "prefix" / "bin";
    fs::create_directories(bin);
    // Nothing found yet: the place beside the binary is named, so the loader's message says it.
    EXPECT_EQ(app::ContentFolder::Find("", bin.string()), (bin / "content").string());

    const fs::path installed = root.Path() / "prefix" / "share" / "capstake" / "content";
    fs::create_directories(installed);
    // Paths compare element by element, so a ".." left in the result would fail here.
    EXPECT_EQ(fs::path(app::ContentFolder::Find("", bin.string())), installed.lexically_normal());

    fs::create_directories(bin / "content");
    // The added slash must neither change the answer nor leave a doubled separator in it.
    EXPECT_EQ(app::ContentFolder::Find("", bin.string() + "/"), (bin / "content").string());

    // The flag wins although both other folders now exist, and its text comes back unchanged.
    EXPECT_EQ(app::ContentFolder::Find("/somewhere/else", bin.string()), "/somewhere/else");
}

// The built binary finds the content copied beside it when started from another folder.
TEST(ContentFolder, TheBuiltGameChecksItsContentFromAnyFolder) {
    TempFolder elsewhere;
    // Because of the cd, CAPSTAKE_BINARY has to be an absolute path.
    const std::string command = "cd " + elsewhere.Str() + " && " + CAPSTAKE_BINARY +
                                " --check-content > " + (elsewhere.Path() / "out.txt").string() +
                                " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream out(elsewhere.Path() / "out.txt");
    std::stringstream text;
    text << out.rdbuf();
    const std::string beside = fs::path(CAPSTAKE_BINARY).parent_path().string() + "/content";
    EXPECT_NE(text.str().find("checked " + beside + ":"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find(" 0 errors"), std::string::npos) << text.str();
}

}  // namespace
