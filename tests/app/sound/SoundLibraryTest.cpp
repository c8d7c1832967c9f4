/*
 * Checks the built-in sounds by reading their samples: length, loudness, quiet ends, smooth music
 * loops and identical results from separate builds. Clips come from Find by name and hold
 * interleaved left and right samples, so frame f has its channels at 2f and 2f + 1. Most checks
 * share one library that lives for the whole suite. Tests that need an untouched or independent
 * library make their own.
 */
#include "app/sound/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

// Building the music takes a moment, so the suite shares one library.
class SoundLibraryTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, and the reset below runs after the last one,
    // so the clips are not built again for each test.
    static void SetUpTestSuite() { library = std::make_unique<SoundLibrary>(); }
    static void TearDownTestSuite() { library.reset(); }

    static std::unique_ptr<SoundLibrary> library;
};

std::unique_ptr<SoundLibrary> SoundLibraryTest::library;

// The order counts as well as the names, because the list is compared whole with EffectNames.
const std::vector<std::string> kEffects = {
    "card/deal",   "card/deal2",  "card/deal3",  "card/shuffle", "card/flip",
    "coins",       "sting/win",   "sting/loss",  "sale",         "bankruptcy",
    "ipo/fanfare", "ball/bounce", "ball/basket", "golf/swing",   "golf/hole",
    "ui/click",    "ui/open",     "ui/close",    "levelup",      "warning/runway"};
const std::vector<std::string> kMusic = {"music/0", "music/1"};

TEST_F(SoundLibraryTest, EveryEffectIsShortSoftAndEndsInSilence) {
    for (const std::string& name : kEffects) {
        SCOPED_TRACE(name);
        const Clip* clip = library->Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Seconds(), 0.01f);
        EXPECT_LT(clip->Seconds(), 3.0f);
        EXPECT_GT(clip->Peak(), 0.1f);
        EXPECT_LT(clip->Peak(), 0.55f) << "effects stay well below full scale";
        const std::vector<std::int16_t>& samples = clip->Samples();
        // These four samples are the left and right of the first and last frames. The limit of 64
        // is about 0.2 percent of the 16-bit full scale.
        for (std::size_t i :
             {std::size_t{0}, std::size_t{1}, samples.size() - 2, samples.size() - 1}) {
            EXPECT_LE(std::abs(samples[i]), 64) << "a clip that starts or stops loud clicks";
        }
    }
    EXPECT_EQ(SoundLibrary::EffectNames(), kEffects);
}

TEST_F(SoundLibraryTest, MusicIsBuiltOnFirstUseAndLoopsWithoutASeam) {
    SoundLibrary fresh;
    // Constructing a library must not build the music; that is left to the first Find of a music
    // name.
    EXPECT_FALSE(fresh.IsMusicBuilt());
    EXPECT_EQ(SoundLibrary::MusicNames(), kMusic);
    for (const std::string& name : kMusic) {
        SCOPED_TRACE(name);
        const Clip* clip = library->Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->Seconds(), 20.0f);
        EXPECT_LE(clip->Seconds(), 40.0f);
        EXPECT_GT(clip->Peak(), 0.2f);
        EXPECT_LT(clip->Peak(), 0.71f);

        // The jump from the last sample back to the first must be an ordinary step of the
        // music, and the sound must not dip or swell around the join.
        const std::vector<std::int16_t>& samples = clip->Samples();
        const int frames = clip->FrameCount();
        for (int channel = 0; channel < Clip::kChannels; ++channel) {
            std::vector<int> steps;
            for (int frame = 1; frame < frames; ++frame) {
                steps.push_back(
                    std::abs(samples[2 * frame + channel] - samples[2 * (frame - 1) + channel]));
            }
            // Takes the 99th percentile step, so a few sharp attacks in the music cannot loosen
            // the limit. With 1,000 steps it is the value at index 990 in sorted order;
            // nth_element finds it without a full sort.
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            const int typical = steps[steps.size() * 99 / 100];
            const int seam = std::abs(samples[channel] - samples[2 * (frames - 1) + channel]);
            EXPECT_LE(seam, typical) << "channel " << channel;
        }
        // Root mean square of the left channel. The sum is a double because a few loud squares
        // would overflow an int.
        auto loudness = [&samples](int from, int count) {
            double sum = 0.0;
            for (int frame = from; frame < from + count; ++frame) {
                sum += static_cast<double>(samples[2 * frame]) * samples[2 * frame];
            }
            return std::sqrt(sum / count);
        };
        const int window = Clip::kSampleRate / 5;
        const double before = loudness(frames - window, window);
        const double after = loudness(0, window);
        // Dividing the larger by the smaller catches a dip and a swell alike: 900 against 400
        // gives 2.25 and passes, in either order.
        EXPECT_LT(std::max(before, after) / std::min(before, after), 3.0);
    }
}

TEST_F(SoundLibraryTest, EveryClipIsTheSameOnEveryBuild) {
    // Built apart from the shared library, so equal hashes show that a clip does not depend on
    // what was built before it.
    SoundLibrary second;
    for (const std::vector<std::string>& names : {kEffects, kMusic}) {
        for (const std::string& name : names) {
            EXPECT_EQ(library->Find(name)->Hash(), second.Find(name)->Hash()) << name;
        }
    }
}

TEST_F(SoundLibraryTest, UnknownNamesFindNothing) {
    // Near misses: a bare prefix, a number past the last one, a missing number and the wrong case.
    for (const char* name : {"", "card", "card/deal4", "music/2", "music/", "Coins"}) {
        EXPECT_FALSE(SoundLibrary::IsKnown(name)) << name;
        EXPECT_EQ(library->Find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace app
