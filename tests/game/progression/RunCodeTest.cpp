/*
 * Checks the text code that identifies a run by its seed, content fingerprint and game version.
 * Text writes the three parts joined by dashes, and Parse reads them back or gives a reason for
 * refusing. The fingerprint is taken from a content folder and has to be the same wherever the
 * same files lie.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/progression/RunCode.h"
#include "support/TempFolder.h"

namespace {

using game::RunCode;

// A code reads back as what wrote it, at the edges of the seed's range too, and is read the same
// however a player types it.
TEST(RunCode, ReadsBackWhatItWroteAndForgivesHowItIsTyped) {
    // 31 and 32 lie on either side of what five bits can hold, and the last value sets all 64
    // bits.
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{31}, std::uint64_t{32},
                                     std::uint64_t{123456789}, ~std::uint64_t{0}}) {
        const RunCode code{seed, 0xABCDEu, "0.1.0"};
        RunCode read;
        std::string error;
        ASSERT_TRUE(RunCode::Parse(code.Text(), read, error)) << code.Text() << ": " << error;
        EXPECT_EQ(read.seed, seed);
        EXPECT_EQ(read.content, 0xABCDEu);
        EXPECT_EQ(read.version, "0.1.0");
    }
    RunCode typed;
    std::string error;
    // Lower case is accepted, the letter o reads as 0 and l as 1, so 0o1l is the same fingerprint
    // as 0011.
    ASSERT_TRUE(RunCode::Parse("1z-0o1l-0.1.0", typed, error)) << error;
    RunCode exact;
    ASSERT_TRUE(RunCode::Parse("1Z-0011-0.1.0", exact, error)) << error;
    EXPECT_EQ(typed.seed, exact.seed);
    EXPECT_EQ(typed.content, exact.content);
}

TEST(RunCode, RefusesWhatIsNotACodeAndSaysWhy) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "three parts"},
        {"12345", "three parts"},
        {"-K3MT-0.1.0", "seed"},
        {"U9-K3MT-0.1.0", "seed"},
        {"ZZZZZZZZZZZZZZ-K3MT-0.1.0", "seed"},
        {"1Z-K3M-0.1.0", "fingerprint"},
        {"1Z-K3MT-", "version"},
        {"1Z-K3MT-0.1.0; rm -rf", "version"},
    };
    for (const auto& c : cases) {
        // The code starts with values of its own, so the check on the seed shows that a refused
        // text leaves it untouched.
        RunCode code{7, 7, "7"};
        std::string error;
        EXPECT_FALSE(RunCode::Parse(c.text, code, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << ": " << error;
        EXPECT_EQ(code.seed, 7u);
    }
}

// The fingerprint follows the content's bytes and names, not the order the folder lists them.
TEST(RunCode, TheContentFingerprintChangesWithTheContentOnly) {
    testing_support::TempFolder a;
    testing_support::TempFolder b;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // fingerprint reads it.
    std::ofstream(a.Str() + "/pitches.json") << "[1, 2]";
    std::ofstream(a.Str() + "/stories.json") << "[]";
    std::ofstream(b.Str() + "/stories.json") << "[]";
    std::ofstream(b.Str() + "/pitches.json") << "[1, 2]";
    EXPECT_EQ(RunCode::ContentFingerprint(a.Str()), RunCode::ContentFingerprint(b.Str()));
    // Opening the file again empties it first; one changed digit in a file of the same name and
    // length must be noticed.
    std::ofstream(b.Str() + "/pitches.json") << "[1, 3]";
    EXPECT_NE(RunCode::ContentFingerprint(a.Str()), RunCode::ContentFingerprint(b.Str()));
    // The fingerprint stays below 2^20, which fits four characters of five bits each.
    EXPECT_LT(RunCode::ContentFingerprint(a.Str()), 1u << 20);
}

}  // namespace
