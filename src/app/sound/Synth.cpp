#include "app/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace app {

namespace {

// Where a frame's left sample sits in the interleaved buffer; its right sample follows.
std::size_t LeftOf(std::int64_t frame) {
    return static_cast<std::size_t>(frame) * Clip::kChannels;
}

constexpr float kPi = 3.14159265358979323846f;
constexpr float kRate = static_cast<float>(Clip::kSampleRate);

// No sound the game makes is longer than this; it also keeps frame counts far from overflowing.
constexpr float kLongestSeconds = 600.0f;
// The fade at the end of a one-shot sound, about 5 ms.
constexpr std::size_t kFadeFrames = 220;

constexpr int kSineBits = 12;
constexpr int kSineSize = 1 << kSineBits;

// A phase is a 32-bit fraction of a cycle, which wraps by itself. Its top bits pick a step of the
// sine table and the rest interpolate within it: quicker than the library's sine, and accurate
// to well under a millionth.
float TableSine(const float* table, std::uint32_t phase) {
    const std::uint32_t slot = phase >> (32 - kSineBits);
    const float within = static_cast<float>(phase & ((1u << (32 - kSineBits)) - 1u)) *
                         (1.0f / (1u << (32 - kSineBits)));
    return table[slot] + within * (table[slot + 1] - table[slot]);
}

std::uint32_t PhaseStep(float cycles) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(cycles * 4294967296.0f));
}

// Rounds off the jump of a saw or square wave over one sample, which keeps high notes from
// folding back into a harsh, out-of-tune buzz.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// `value` held to floor .. ceiling; a value that is not a number gives the floor.
float Within(float value, float floor, float ceiling) {
    return value > floor ? std::min(value, ceiling) : floor;
}

float LowPassCoefficient(float cutoffHz) {
    float corner = std::min(cutoffHz, 0.45f * kRate);
    return 1.0f - std::exp(-2.0f * kPi * corner / kRate);
}

struct EnvelopeFrames {
    float attack;
    float decay;
    float sustain;
    float release;
    float held;
};

float LevelWhileHeld(const EnvelopeFrames& env, float frame) {
    if (frame < env.attack) {
        const float rise = 1.0f - frame / env.attack;
        return 1.0f - rise * rise;
    }
    if (frame < env.attack + env.decay) {
        float left = 1.0f - (frame - env.attack) / env.decay;
        return env.sustain + (1.0f - env.sustain) * left * left;
    }
    return env.sustain;
}

// Everything a tone needs per sample, worked out once before its samples are drawn.
struct ToneRun {
    EnvelopeFrames env;
    float releaseFrom;
    int total;
    float increment;
    float sweep;
    float vibratoIncrement;
    float vibratoDepth;
    float filter;
    float leftGain;
    float rightGain;
    float phase;
};

float NextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(static_cast<std::int32_t>(state)) * (1.0f / 2147483648.0f);
}

// A stretch of a tone whose level follows base + scale * x * x, with x moving by `slope` per
// sample; every stage of the envelope has that shape, which keeps the sample loop free of
// branches on the stage.
struct Stage {
    int frames;
    float base;
    float scale;
    float x;
    float slope;
};

// One loop per waveform keeps the choice of oscillator out of the per-sample work.
template <Waveform kWave>
void DrawTone(const ToneRun& run, const float* sine, float* samples, int frames, bool isLooping,
              int start, std::uint32_t& noiseState) {
    const EnvelopeFrames& env = run.env;
    const int attackEnd = std::min(static_cast<int>(env.attack), static_cast<int>(env.held));
    const int decayEnd =
        std::min(static_cast<int>(env.attack + env.decay), static_cast<int>(env.held));
    const int heldEnd = static_cast<int>(env.held);
    const float decayStart = std::min(env.attack, env.held);
    const Stage stages[] = {
        {attackEnd, 1.0f, -1.0f, 1.0f, -1.0f / env.attack},
        {decayEnd - attackEnd, env.sustain, 1.0f - env.sustain,
         1.0f - (decayStart - env.attack) / env.decay, -1.0f / env.decay},
        {heldEnd - decayEnd, env.sustain, 0.0f, 0.0f, 0.0f},
        {run.total - heldEnd, 0.0f, run.releaseFrom, 1.0f, -1.0f / env.release},
    };

    std::uint32_t phase = PhaseStep(run.phase);
    float increment = run.increment;
    const std::uint32_t vibratoStep = PhaseStep(16.0f * run.vibratoIncrement);
    std::uint32_t vibratoPhase = 0;
    float vibrato = 1.0f;
    float pole1 = 0.0f;
    float pole2 = 0.0f;
    std::uint32_t noise = noiseState;
    int index = start;
    int drawn = 0;
    for (const Stage& stage : stages) {
        float x = stage.x;
        int left = stage.frames;
        while (left > 0) {
            if (index >= frames) {
                if (!isLooping) {
                    noiseState = noise;
                    return;
                }
                index -= frames;
            }
            // A run stays inside the buffer, so the loop below never checks where it writes.
            int count = std::min(left, frames - index);
            if (index < 0) {
                count = std::min(count, -index);
            }
            // Before the buffer (a tone started early) the wave runs on but writes nowhere.
            const bool isWriting = index >= 0;
            float* out = isWriting ? samples + LeftOf(index) : nullptr;
            for (int i = 0; i < count; ++i) {
                // Vibrato is far slower than the pitch, so it is worked out every few samples.
                if (run.vibratoDepth != 0.0f && ((drawn + i) & 15) == 0) {
                    vibrato = 1.0f + run.vibratoDepth * TableSine(sine, vibratoPhase);
                    vibratoPhase += vibratoStep;
                }
                const float step = increment * vibrato;
                const float at = static_cast<float>(phase) * (1.0f / 4294967296.0f);
                float value;
                if constexpr (kWave == Waveform::Sine) {
                    value = TableSine(sine, phase);
                } else if constexpr (kWave == Waveform::Triangle) {
                    value = 4.0f * std::fabs(at - 0.5f) - 1.0f;
                } else if constexpr (kWave == Waveform::Square) {
                    const float half = at < 0.5f ? at + 0.5f : at - 0.5f;
                    value = (at < 0.5f ? 1.0f : -1.0f) + PolyBlep(at, step) - PolyBlep(half, step);
                } else if constexpr (kWave == Waveform::Saw) {
                    value = 2.0f * at - 1.0f - PolyBlep(at, step);
                } else {
                    value = NextNoise(noise);
                }
                phase += PhaseStep(step);
                increment *= run.sweep;
                if (run.filter < 1.0f) {
                    pole1 += run.filter * (value - pole1);
                    pole2 += run.filter * (pole1 - pole2);
                    value = pole2;
                }
                if (isWriting) {
                    const float level = value * (stage.base + stage.scale * x * x);
                    out[LeftOf(i)] += level * run.leftGain;
                    out[LeftOf(i) + 1] += level * run.rightGain;
                }
                x += stage.slope;
            }
            index += count;
            left -= count;
            drawn += count;
        }
    }
    noiseState = noise;
}

}  // namespace

Synth::Synth(int frames, bool isLooping, std::uint32_t seed)
    : samples(static_cast<std::size_t>(std::max(frames, 1)) * Clip::kChannels, 0.0f),
      frames(std::max(frames, 1)),
      isLooping(isLooping),
      noiseState(seed == 0 ? 0x9e3779b9u : seed),
      sineTable(kSineSize + 1) {
    for (int i = 0; i <= kSineSize; ++i) {
        sineTable[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSineSize));
    }
}

int Synth::FramesFor(float seconds) {
    return static_cast<int>(std::lround(Within(seconds, 0.0f, kLongestSeconds) * kRate));
}

float Synth::NoteHz(float midiNote) {
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

int Synth::FrameCount() const {
    return frames;
}

bool Synth::IsLooping() const {
    return isLooping;
}

void Synth::AddTone(const ToneDef& tone, float atSeconds) {
    ToneRun run;
    run.env.attack = Within(tone.envelope.attack, 0.002f, kLongestSeconds) * kRate;
    run.env.decay = Within(tone.envelope.decay, 0.001f, kLongestSeconds) * kRate;
    run.env.sustain = Within(tone.envelope.sustain, 0.0f, 1.0f);
    run.env.release = Within(tone.envelope.release, 0.005f, kLongestSeconds) * kRate;
    run.env.held = static_cast<float>(FramesFor(tone.seconds));
    run.releaseFrom = LevelWhileHeld(run.env, run.env.held);
    run.total = static_cast<int>(run.env.held + run.env.release);

    const float startHz = Within(tone.hz, 1.0f, 0.45f * kRate);
    const float endHz = tone.endHz > 0.0f ? Within(tone.endHz, 1.0f, 0.45f * kRate) : startHz;
    run.increment = startHz / kRate;
    run.sweep = std::pow(endHz / startHz, 1.0f / static_cast<float>(std::max(run.total, 1)));
    run.vibratoIncrement = Within(tone.vibratoHz, 0.0f, 100.0f) / kRate;
    run.vibratoDepth = Within(tone.vibratoDepth, 0.0f, 0.5f);
    run.filter = tone.cutoffHz > 0.0f ? LowPassCoefficient(tone.cutoffHz) : 1.0f;
    const float pan = Within(tone.pan + 1.0f, 0.0f, 2.0f) - 1.0f;
    const float gain = Within(tone.gain, 0.0f, 1.0f);
    run.leftGain = gain * std::min(1.0f, 1.0f - pan);
    run.rightGain = gain * std::min(1.0f, 1.0f + pan);
    run.phase = tone.wave == Waveform::Triangle ? 0.25f : 0.0f;

    int start = FrameAt(atSeconds);
    if (isLooping) {
        start = ((start % frames) + frames) % frames;
    }
    float* out = samples.data();
    const float* sine = sineTable.data();
    switch (tone.wave) {
        case Waveform::Sine:
            DrawTone<Waveform::Sine>(run, sine, out, frames, isLooping, start, noiseState);
            break;
        case Waveform::Triangle:
            DrawTone<Waveform::Triangle>(run, sine, out, frames, isLooping, start, noiseState);
            break;
        case Waveform::Square:
            DrawTone<Waveform::Square>(run, sine, out, frames, isLooping, start, noiseState);
            break;
        case Waveform::Saw:
            DrawTone<Waveform::Saw>(run, sine, out, frames, isLooping, start, noiseState);
            break;
        case Waveform::Noise:
            DrawTone<Waveform::Noise>(run, sine, out, frames, isLooping, start, noiseState);
            break;
    }
}

void Synth::Mix(const Synth& other, float gain, float atSeconds) {
    int index = FrameAt(atSeconds);
    if (isLooping) {
        index = ((index % frames) + frames) % frames;
    }
    for (int i = 0; i < other.frames; ++i, ++index) {
        if (index >= frames) {
            if (!isLooping) {
                break;
            }
            index -= frames;
        }
        if (index >= 0) {
            samples[LeftOf(index)] += gain * other.samples[LeftOf(i)];
            samples[LeftOf(index) + 1] += gain * other.samples[LeftOf(i) + 1];
        }
    }
}

void Synth::LowPass(float cutoffHz) {
    if (!(cutoffHz > 0.0f)) {
        return;
    }
    const float k = LowPassCoefficient(cutoffHz);
    const float keep = 1.0f - k;
    float left1 = 0.0f;
    float left2 = 0.0f;
    float right1 = 0.0f;
    float right2 = 0.0f;
    auto run = [&](int from, bool isWriting) {
        for (int i = from; i < frames; ++i) {
            left1 = keep * left1 + k * samples[LeftOf(i)];
            right1 = keep * right1 + k * samples[LeftOf(i) + 1];
            left2 = keep * left2 + k * left1;
            right2 = keep * right2 + k * right1;
            if (isWriting) {
                samples[LeftOf(i)] = left2;
                samples[LeftOf(i) + 1] = right2;
            }
        }
    };
    // A loop's first samples follow its last ones, so the filter hears the tail before it starts.
    if (isLooping) {
        run(std::max(0, frames - 8192), false);
    }
    run(0, true);
}

void Synth::Echo(float delaySeconds, float feedback, int repeats) {
    const int delay = FramesFor(delaySeconds);
    if (delay <= 0 || repeats <= 0) {
        return;
    }
    const std::vector<float> dry = samples;
    float gain = 1.0f;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        gain *= feedback;
        const std::size_t swap = repeat % 2 == 0 ? 0 : 1;
        const std::int64_t offset = static_cast<std::int64_t>(delay) * repeat;
        for (int i = 0; i < frames; ++i) {
            std::int64_t source = i - offset;
            if (source < 0) {
                if (!isLooping) {
                    continue;
                }
                source = ((source % frames) + frames) % frames;
            }
            samples[LeftOf(i)] += gain * dry[LeftOf(source) + swap];
            samples[LeftOf(i) + 1] += gain * dry[LeftOf(source) + 1 - swap];
        }
    }
}

void Synth::Normalize(float peak) {
    const float current = Peak();
    if (current <= 0.0f) {
        return;
    }
    const float scale = peak / current;
    for (float& sample : samples) {
        sample *= scale;
    }
}

float Synth::Peak() const {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

Clip Synth::ToClip(float ceiling) const {
    // Below the knee the sound passes untouched; above it peaks are bent smoothly towards the
    // ceiling instead of being cut flat, which would crackle.
    const float top = Within(ceiling, 0.01f, 1.0f);
    const float knee = 0.7f * top;
    const float room = top - knee;
    // A one-shot sound cut off by the end of its buffer would click, so its last moments fade.
    const std::size_t fadeFrom =
        isLooping ? samples.size()
                  : samples.size() - std::min(samples.size(), Clip::kChannels * kFadeFrames);
    const float fadeStep =
        1.0f / static_cast<float>(std::max<std::size_t>(samples.size() - fadeFrom, 1));
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float value = samples[i];
        if (i >= fadeFrom) {
            value *= static_cast<float>(samples.size() - i) * fadeStep;
        }
        float level = std::fabs(value);
        // The test is written so that a sample that is not a number lands here and is silenced.
        if (!(level <= knee)) {
            level = level > knee ? knee + room * std::tanh((level - knee) / room) : 0.0f;
            value = value < 0.0f ? -level : level;
        }
        out[i] = static_cast<std::int16_t>(value * 32767.0f + (value < 0.0f ? -0.5f : 0.5f));
    }
    if (!isLooping) {
        std::size_t end = out.size();
        while (end >= 2 && out[end - 1] == 0 && out[end - 2] == 0) {
            end -= 2;
        }
        out.resize(end);
    }
    return Clip(std::move(out));
}

int Synth::FrameAt(float seconds) const {
    return static_cast<int>(
        std::lround(Within(seconds, -kLongestSeconds, kLongestSeconds) * kRate));
}

}  // namespace app
