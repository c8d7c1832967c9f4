/*
 * Checks the mixer backend without a sound card, using SDL's dummy driver and a driver name that
 * SDL does not have. Each test sets the driver variable before it constructs the backend, because
 * availability and the report of a missing device are checked right after construction. The
 * backend reports problems through a callback that fills a vector, and the tests count those
 * lines. The vector is declared before the backend, so it outlives the callback that refers to it.
 */
#include "app/sound/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/sound/SoundLibrary.h"

namespace app {
namespace {

// Points SDL at an audio driver for one test and puts the old choice back afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* current = std::getenv("SDL_AUDIODRIVER")) {
            // Copied into a string, because the setenv call below may invalidate the pointer that
            // getenv returned.
            previous = current;
        }
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous) {
            setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
        } else {
            // A variable that was unset before is removed again, not left behind as an empty
            // value.
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    // Empty means the variable was not set at all, which is different from being set to an empty
    // string.
    std::optional<std::string> previous;
};

// Every call the game makes, with the volumes it should never send as well as the ones it does.
void PlayEverything(MixerAudioBackend& backend) {
    for (const std::string& name : SoundLibrary::EffectNames()) {
        // Volumes below and above the range and a NaN go in too. Nothing is checked here, so
        // getting through the calls is the test.
        for (float volume : {0.0f, 0.5f, 1.0f, -1.0f, 7.0f, std::nanf("")}) {
            backend.PlayEffect(name, volume);
        }
    }
    const int loop = backend.StartVoice("card/shuffle", 0.5f, true);
    const int once = backend.StartVoice("ui/click", 0.5f, false);
    backend.SetVoiceVolume(loop, std::nanf(""));
    backend.SetVoiceVolume(once, 2.0f);
    backend.StopVoice(loop);
    // The second stop uses an id that has already ended and must do no harm.
    backend.StopVoice(loop);
    // 0 is what a failed start returns, so callers may well pass it back.
    for (int voice : {0, -3, 999}) {
        backend.SetVoiceVolume(voice, 0.5f);
        backend.StopVoice(voice);
        EXPECT_FALSE(backend.IsVoicePlaying(voice));
    }
}

TEST(MixerAudioBackendTest, PlaysEveryClipOnTheDummyDevice) {
    AudioDriver driver("dummy");
    std::vector<std::string> lines;
    MixerAudioBackend backend([&lines](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(backend.IsAvailable());
    PlayEverything(backend);

    const int music = backend.StartVoice("music/0", 0.5f, true);
    ASSERT_GT(music, 0);
    EXPECT_TRUE(backend.IsVoicePlaying(music));
    backend.SetVoiceVolume(music, 0.25f);
    backend.StopVoice(music);
    EXPECT_FALSE(backend.IsVoicePlaying(music));

    std::vector<int> voices;
    // The clips loop, so none ends by itself and frees a channel while the list is filled.
    for (int i = 0; i < MixerAudioBackend::kVoiceChannels + 2; ++i) {
        voices.push_back(backend.StartVoice("sting/win", 0.1f, true));
    }
    EXPECT_EQ(voices.back(), 0) << "with every voice channel busy a voice cannot start";
    backend.StopVoice(voices.front());
    const int reused = backend.StartVoice("sting/win", 0.1f, false);
    EXPECT_GT(reused, 0);
    EXPECT_FALSE(backend.IsVoicePlaying(voices.front())) << "a voice id is never handed out twice";
    EXPECT_TRUE(backend.IsVoicePlaying(reused));
    // At least two of the starts above fail, yet only one line is expected.
    EXPECT_EQ(lines.size(), 1u) << "the shortage of voices is reported once";
}

TEST(MixerAudioBackendTest, UnknownClipsAreIgnoredAndReportedOncePerName) {
    for (const char* driverName : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driverName);
        AudioDriver driver(driverName);
        std::vector<std::string> lines;
        MixerAudioBackend backend([&lines](const std::string& line) { lines.push_back(line); });
        // A missing device has already written a line by now, so only later lines are counted.
        const std::size_t startLines = lines.size();
        for (int i = 0; i < 3; ++i) {
            backend.PlayEffect("card/dael", 0.5f);
            EXPECT_EQ(backend.StartVoice("music/9", 0.5f, true), 0);
        }
        // Two names tried three times make six calls but only two lines.
        ASSERT_EQ(lines.size() - startLines, 2u);
        EXPECT_NE(lines[startLines].find("\"card/dael\""), std::string::npos) << lines[startLines];
        EXPECT_NE(lines[startLines + 1].find("\"music/9\""), std::string::npos);
    }
}

TEST(MixerAudioBackendTest, WithoutADeviceEveryCallIsSilent) {
    AudioDriver driver("no-such-driver");
    std::vector<std::string> lines;
    MixerAudioBackend backend([&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(backend.IsAvailable());
    EXPECT_EQ(lines.size(), 1u) << "the missing device is reported once";
    PlayEverything(backend);
    const int voice = backend.StartVoice("music/0", 0.5f, true);
    EXPECT_EQ(voice, 0);
    EXPECT_FALSE(backend.IsVoicePlaying(voice));
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace app
