/*
 * Renders single tones and small mixes into clips, then measures pitch, envelope, wrapping,
 * limiting and noise from the samples. Each test makes a Synth with a length in frames, a looping
 * flag and a seed, adds tones at a start time, and turns the buffer into a Clip under a peak
 * ceiling. Pitch is judged by counting zero crossings, so the checks hold for different wave
 * shapes.
 */
#include "app/sound/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace app {
namespace {

// Upward zero crossings of the left channel between two times.
int RisingCrossings(const Clip& clip, float from, float to) {
    const std::vector<std::int16_t>& samples = clip.Samples();
    const int first = Synth::FramesFor(from);
    const int last = Synth::FramesFor(to);
    int crossings = 0;
    for (int frame = first + 1; frame < last; ++frame) {
        // Only a step from below zero to zero or above counts, so the samples -5, 0, 3 make one
        // crossing and not two.
        if (samples[2 * (frame - 1)] < 0 && samples[2 * frame] >= 0) {
            ++crossings;
        }
    }
    return crossings;
}

ToneDef Held(Waveform wave, float hz, float seconds) {
    ToneDef tone;
    tone.wave = wave;
    tone.hz = hz;
    tone.seconds = seconds;
    // Attack, decay, sustain level and release. Full sustain keeps the tone at its gain between
    // two very short ramps.
    tone.envelope = {0.01f, 0.01f, 1.0f, 0.01f};
    tone.gain = 0.5f;
    return tone;
}

TEST(SynthTest, EveryPitchedWaveformPlaysAtItsPitch) {
    for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        for (float hz : {110.0f, 441.0f, 2000.0f}) {
            Synth synth(Synth::FramesFor(1.0f), false, 1);
            synth.AddTone(Held(wave, hz, 1.0f), 0.0f);
            // The middle half second stays clear of the ramps. At 441 Hz it should hold about 220
            // crossings.
            const int crossings = RisingCrossings(synth.ToClip(1.0f), 0.25f, 0.75f);
            EXPECT_NEAR(crossings, hz * 0.5f, 2.0f)
                << "waveform " << static_cast<int>(wave) << " at " << hz << " Hz";
        }
    }
}

TEST(SynthTest, SweepEndsAtItsTargetPitch) {
    Synth synth(Synth::FramesFor(1.0f), false, 1);
    // 0.99 seconds plus the 0.01 release just fills the one-second buffer.
    ToneDef tone = Held(Waveform::Sine, 800.0f, 0.99f);
    tone.endHz = 200.0f;
    synth.AddTone(tone, 0.0f);
    const Clip clip = synth.ToClip(1.0f);
    // A steady 800 Hz would cross 80 times in a tenth of a second. The pitch is already falling,
    // so slightly fewer are expected, and slightly more than 20 at the end.
    EXPECT_NEAR(RisingCrossings(clip, 0.0f, 0.1f), 80.0f * 0.98f, 6.0f);
    EXPECT_NEAR(RisingCrossings(clip, 0.89f, 0.99f), 20.0f * 1.02f, 3.0f);
}

TEST(SynthTest, NoteRisesHoldsAndFadesToSilence) {
    Synth synth(Synth::FramesFor(1.0f), false, 1);
    ToneDef tone = Held(Waveform::Square, 200.0f, 0.4f);
    tone.envelope = {0.05f, 0.1f, 0.5f, 0.2f};
    // Starting at 0.1, the note peaks at 0.15, settles by 0.25 at half of its 0.5 gain, is
    // released at 0.5 and is silent at 0.7.
    synth.AddTone(tone, 0.1f);
    const Clip clip = synth.ToClip(1.0f);
    auto peakBetween = [&clip](float from, float to) {
        int peak = 0;
        // The clip may have been trimmed to less than the time asked for, so the end is clamped to
        // stay inside the samples.
        const int last = std::min(Synth::FramesFor(to), clip.FrameCount());
        for (int frame = Synth::FramesFor(from); frame < last; ++frame) {
            peak = std::max(peak, std::abs(static_cast<int>(clip.Samples()[2 * frame])));
        }
        return static_cast<float>(peak) / 32767.0f;
    };
    EXPECT_EQ(peakBetween(0.0f, 0.1f), 0.0f);
    EXPECT_NEAR(peakBetween(0.14f, 0.16f), 0.5f, 0.06f);
    EXPECT_NEAR(peakBetween(0.35f, 0.45f), 0.25f, 0.03f);
    EXPECT_LT(peakBetween(0.69f, 0.7f), 0.01f);
    EXPECT_LE(clip.FrameCount(), Synth::FramesFor(0.71f))
        << "the silent tail of a one-shot sound is trimmed";
}

TEST(SynthTest, LoopingBufferWrapsWhatRunsPastItsEnd) {
    for (bool isLooping : {true, false}) {
        Synth synth(Synth::FramesFor(1.0f), isLooping, 1);
        // The tone runs from 0.9 to 1.2 seconds, so about 0.2 seconds fall past the end of the
        // buffer.
        synth.AddTone(Held(Waveform::Sine, 441.0f, 0.3f), 0.9f);
        const Clip clip = synth.ToClip(1.0f);
        ASSERT_GT(clip.FrameCount(), Synth::FramesFor(0.9f));
        int startPeak = 0;
        for (int frame = 0; frame < Synth::FramesFor(0.15f); ++frame) {
            startPeak = std::max(startPeak, std::abs(static_cast<int>(clip.Samples()[2 * frame])));
        }
        if (isLooping) {
            // A gain of 0.5 peaks near 16,383, which leaves room below for the exact shape.
            EXPECT_GT(startPeak, 10000);
        } else {
            EXPECT_EQ(startPeak, 0);
        }
    }
}

TEST(SynthTest, LimiterHoldsLoudMixesUnderTheCeilingAndLeavesQuietOnesAlone) {
    Synth loud(Synth::FramesFor(0.2f), false, 1);
    for (float hz : {220.0f, 330.0f, 440.0f}) {
        ToneDef tone = Held(Waveform::Saw, hz, 0.15f);
        tone.gain = 1.0f;
        loud.AddTone(tone, 0.0f);
    }
    // The mix must really exceed the ceiling first, or the limiter check below would prove
    // nothing.
    ASSERT_GT(loud.Peak(), 1.5f);
    EXPECT_LE(loud.ToClip(0.5f).Peak(), 0.5f);

    Synth quiet(Synth::FramesFor(0.2f), false, 1);
    quiet.AddTone(Held(Waveform::Sine, 220.0f, 0.15f), 0.0f);
    // A peak of 0.3 lies under the 0.5 ceiling, so it must come through unchanged.
    quiet.Normalize(0.3f);
    EXPECT_NEAR(quiet.ToClip(0.5f).Peak(), 0.3f, 0.001f);
}

TEST(SynthTest, NoiseFollowsItsSeed) {
    auto noise = [](std::uint32_t seed) {
        Synth synth(Synth::FramesFor(0.05f), false, seed);
        synth.AddTone(Held(Waveform::Noise, 1.0f, 0.04f), 0.0f);
        return synth.ToClip(1.0f).Hash();
    };
    EXPECT_EQ(noise(7), noise(7));
    EXPECT_NE(noise(7), noise(8));
}

}  // namespace
}  // namespace app
