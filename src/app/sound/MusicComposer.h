#pragma once

#include <cstdint>
#include <vector>

#include "app/sound/Clip.h"
#include "app/sound/Synth.h"

namespace app {

struct ChordDef {
    int bass = 48;             // MIDI note of the bass line's root
    std::vector<int> voicing;  // MIDI notes of the pad, low to high
};

struct MelodyNote {
    float beat = 0.0f;   // from the start of the track
    int note = 72;       // MIDI note
    float beats = 1.0f;  // how long it is held
};

struct TrackPlan {
    float beatsPerMinute = 80.0f;
    std::vector<ChordDef> bars;  // one chord per bar of four beats
    std::vector<MelodyNote> melody;
    Waveform melodyWave = Waveform::Sine;
    std::vector<int> arpeggio;  // voicing index per eighth note of a bar, -1 rests
    float swing = 0.58f;        // where an off-beat eighth falls, as a fraction of the beat
    std::uint32_t seed = 1;
};

// Writes one of the game's background tracks: a slow chord progression with pads, bass, a light
// arpeggio, a few melody notes and brushed drums. Everything is drawn into a looping buffer, so
// notes and echoes that ring past the last bar land at the start and the track repeats without
// a seam.
class MusicComposer {
public:
    static int TrackCount();
    // The plan of track `track`, 0 .. TrackCount() - 1; other numbers give the first track.
    static TrackPlan PlanFor(int track);

    explicit MusicComposer(TrackPlan plan);

    float Seconds() const;
    Clip Compose() const;

private:
    float BeatSeconds() const;
    float EighthAt(int bar, int eighth) const;
    void AddPads(Synth& mix) const;
    void AddBass(Synth& mix) const;
    void AddArpeggio(Synth& mix) const;
    void AddMelody(Synth& mix) const;
    void AddDrums(Synth& mix) const;

    TrackPlan plan;
};

}  // namespace app
