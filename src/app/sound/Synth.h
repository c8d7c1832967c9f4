#pragma once

#include <cstdint>
#include <vector>

#include "app/sound/Clip.h"

namespace app {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// Attack and decay shape the start of a note, sustain is the level held while it is down, and
// release fades it out after it ends. Attack and release never go below a few milliseconds, so
// no note clicks in or out.
struct Envelope {
    float attack = 0.005f;  // seconds from silence to full level
    float decay = 0.1f;     // seconds from full level down to the sustain level
    float sustain = 0.6f;   // level held while the note is down, 0..1
    float release = 0.1f;   // seconds from the held level to silence
};

struct ToneDef {
    Waveform wave = Waveform::Sine;
    float hz = 440.0f;     // pitch at the start
    float endHz = 0.0f;    // pitch at the very end, swept exponentially; 0 holds `hz`
    float seconds = 0.1f;  // how long the note is held, before its release
    Envelope envelope;
    float gain = 0.3f;          // peak amplitude as a fraction of full scale
    float pan = 0.0f;           // -1 hard left .. 1 hard right
    float cutoffHz = 0.0f;      // corner of the tone's own low-pass filter; 0 leaves it bright
    float vibratoHz = 0.0f;     // wobble rate
    float vibratoDepth = 0.0f;  // wobble depth as a fraction of the pitch
};

// A stereo float buffer that tones are drawn into and that is finished into a Clip. Everything
// is computed from the seed and the calls made, so the same calls give the same samples on every
// run. A looping buffer wraps whatever runs past its end back to its start and runs its filters
// around the loop, so music joins itself without a seam.
class Synth {
public:
    // A silent buffer `frames` long (at least one); `seed` drives the noise.
    Synth(int frames, bool isLooping, std::uint32_t seed);

    // Frames in `seconds`, rounded; no sound is longer than ten minutes.
    static int FramesFor(float seconds);
    // Equal-tempered pitch of a MIDI note number (69 is the A at 440 Hz).
    static float NoteHz(float midiNote);

    int FrameCount() const;
    bool IsLooping() const;

    // Draws `tone` into the buffer, starting `atSeconds` in; nonsense values in the tone (a
    // pitch that is not a number, a negative release) are brought into range, never drawn.
    void AddTone(const ToneDef& tone, float atSeconds);
    // Adds `other` scaled by `gain`, starting `atSeconds` into this buffer.
    void Mix(const Synth& other, float gain, float atSeconds);
    // A gentle two-pole low-pass over the whole buffer.
    void LowPass(float cutoffHz);
    // Repeats fading by `feedback` each time and bouncing between the speakers.
    void Echo(float delaySeconds, float feedback, int repeats);
    // Scales the buffer so that its loudest sample is `peak`.
    void Normalize(float peak);
    float Peak() const;
    // Soft-limits to `ceiling` (a fraction of full scale) and rounds to 16 bits; a one-shot
    // sound loses its silent tail.
    Clip ToClip(float ceiling) const;

private:
    int FrameAt(float seconds) const;

    std::vector<float> samples;  // interleaved left, right
    int frames;
    bool isLooping;
    std::uint32_t noiseState;
    std::vector<float> sineTable;  // one cycle, with the first value repeated at the end
};

}  // namespace app
