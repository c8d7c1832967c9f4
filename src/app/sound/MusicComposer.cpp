/*
 * Turns a plan of chords, melody, arpeggio and swing into one finished looping clip. Compose sizes
 * a mix from the length of the plan, then pads, bass, arpeggio, melody and drums are each drawn on
 * a bus of their own, filtered there and added to the mix. The buses take the frame count of the
 * mix and loop as it does, so the layers share one timeline and wrap at the same point. Note
 * starts derive from BeatSeconds, so a change of tempo moves the layers together. Levelling comes
 * last, over the sum.
 */
#include "app/sound/MusicComposer.h"

#include <utility>

namespace app {

namespace {

// The track length, EighthAt, the bass and the snare all count four beats to a bar. kEighthsPerBar
// has to stay twice this value, because EighthAt puts two eighths on each beat.
constexpr int kBeatsPerBar = 4;
constexpr int kEighthsPerBar = 8;

// A slow two-five-one in C that turns to F and leans back on A7 into the top of the loop.
TrackPlan LoungePlan() {
    TrackPlan plan;
    plan.beatsPerMinute = 80.0f;
    plan.bars = {
        {38, {53, 57, 60, 64}},  // Dm9
        {43, {53, 57, 59, 64}},  // G13
        {48, {52, 55, 59, 62}},  // Cmaj9
        {45, {55, 59, 60, 64}},  // Am9
        {38, {53, 57, 60, 64}},  // Dm9
        {43, {53, 57, 59, 64}},  // G13
        {41, {57, 60, 64, 67}},  // Fmaj9
        {45, {55, 58, 61, 64}},  // A7b9
    };
    // Beats count on through the bars and are played as written, without the swing. The last note
    // starts at 30.5 and lasts 1.5 beats, so it ends on beat 32, just where eight bars of four run
    // out.
    plan.melody = {
        {0.5f, 69, 1.0f},  {1.5f, 72, 0.5f},  {2.0f, 76, 1.5f},  {4.5f, 74, 0.5f},
        {5.0f, 71, 2.0f},  {9.0f, 67, 0.5f},  {9.5f, 71, 0.5f},  {10.0f, 74, 1.5f},
        {12.5f, 72, 0.5f}, {13.0f, 71, 0.5f}, {13.5f, 69, 2.0f}, {16.5f, 77, 1.0f},
        {17.5f, 76, 0.5f}, {18.0f, 74, 1.0f}, {19.0f, 72, 1.0f}, {20.5f, 74, 1.0f},
        {21.5f, 71, 1.5f}, {24.5f, 69, 0.5f}, {25.0f, 72, 0.5f}, {25.5f, 76, 1.5f},
        {28.0f, 76, 1.0f}, {29.0f, 73, 1.0f}, {30.5f, 69, 1.5f},
    };
    plan.melodyWave = Waveform::Sine;
    // One entry per eighth. Over the opening Dm9 the picks 0, 2, 1, 3, 2 give 53, 60, 57, 64, 60,
    // before AddArpeggio lifts them an octave.
    plan.arpeggio = {0, -1, 2, 1, -1, 3, 2, -1};
    plan.swing = 0.6f;
    plan.seed = 0x5eed0001u;
    return plan;
}

// A hazier walk through F major that rests on C13 before it starts again.
TrackPlan HazePlan() {
    TrackPlan plan;
    plan.beatsPerMinute = 70.0f;
    plan.bars = {
        {41, {57, 60, 64, 67}},  // Fmaj9
        {45, {55, 59, 60, 64}},  // Am9
        {46, {57, 60, 62, 65}},  // Bbmaj9
        {48, {58, 62, 65, 67}},  // C9sus4
        {38, {53, 57, 60, 64}},  // Dm9
        {45, {55, 60, 64, 69}},  // Am7
        {43, {53, 58, 62, 69}},  // Gm9
        {48, {58, 62, 64, 69}},  // C13
    };
    plan.melody = {
        {1.0f, 72, 1.0f},  {2.0f, 69, 0.5f},  {2.5f, 67, 1.5f},  {5.0f, 76, 1.5f},
        {6.5f, 74, 0.5f},  {7.0f, 72, 1.0f},  {9.0f, 74, 1.0f},  {10.0f, 77, 1.5f},
        {12.5f, 79, 0.5f}, {13.0f, 77, 0.5f}, {13.5f, 74, 2.0f}, {17.0f, 69, 1.0f},
        {18.0f, 72, 0.5f}, {18.5f, 74, 1.5f}, {21.0f, 76, 1.0f}, {22.0f, 72, 1.5f},
        {25.0f, 70, 1.0f}, {26.0f, 74, 0.5f}, {26.5f, 77, 1.5f}, {29.0f, 76, 1.0f},
        {30.0f, 67, 0.5f}, {30.5f, 69, 1.5f},
    };
    plan.melodyWave = Waveform::Triangle;
    plan.arpeggio = {0, 1, 2, 3, -1, 2, 1, -1};
    // A beat lasts about 0.857 s at this tempo, so the off-beat falls about 0.48 s into it, some
    // 0.05 s later than an even eighth would.
    plan.swing = 0.56f;
    plan.seed = 0x5eed0002u;
    return plan;
}

}  // namespace

// The music names and the composed clips are both numbered from this count. Raising it needs a new
// case in PlanFor as well, or the extra track would be a second copy of the lounge plan.
int MusicComposer::TrackCount() {
    return 2;
}

TrackPlan MusicComposer::PlanFor(int track) {
    return track == 1 ? HazePlan() : LoungePlan();
}

MusicComposer::MusicComposer(TrackPlan plan) : plan(std::move(plan)) {}

float MusicComposer::Seconds() const {
    // Eight bars make 32 beats: 24 s at 80 beats a minute, about 27.4 s at 70. A plan without bars
    // gives 0.
    return static_cast<float>(plan.bars.size() * kBeatsPerBar) * BeatSeconds();
}

Clip MusicComposer::Compose() const {
    // The layers seed their buses with the plan's seed plus 1 to 5, a different offset for each,
    // so no two layers of a track start from the same seed.
    Synth mix(Synth::FramesFor(Seconds()), true, plan.seed);
    AddPads(mix);
    AddBass(mix);
    AddArpeggio(mix);
    AddMelody(mix);
    AddDrums(mix);
    // Levels the sum, so it has to follow the last layer; anything mixed in later could push the
    // peak past 0.5 again.
    mix.Normalize(0.5f);
    return mix.ToClip(0.7f);
}

float MusicComposer::BeatSeconds() const {
    // A tempo of zero or less would give an infinite or negative beat, so it falls back to 0.75 s,
    // the beat at 80 a minute.
    return plan.beatsPerMinute > 0.0f ? 60.0f / plan.beatsPerMinute : 0.75f;
}

float MusicComposer::EighthAt(int bar, int eighth) const {
    // Two eighths to the beat; the second of each pair comes late by the swing.
    const int wholeBeats = bar * kBeatsPerBar + eighth / 2;
    // With a swing of 0.6, eighth 5 of bar 1 is 4 + 2 whole beats plus 0.6, so beat 6.6, which is
    // 4.95 s at 80 beats a minute.
    const float beat = static_cast<float>(wholeBeats) + (eighth % 2 == 1 ? plan.swing : 0.0f);
    return beat * BeatSeconds();
}

// Each chord note is two slightly detuned saws behind a dark filter, spread across the
// speakers; the long release lets one chord melt into the next.
void MusicComposer::AddPads(Synth& mix) const {
    Synth bus(mix.FrameCount(), true, plan.seed + 4);
    const float barSeconds = kBeatsPerBar * BeatSeconds();
    for (std::size_t bar = 0; bar < plan.bars.size(); ++bar) {
        const std::vector<int>& voicing = plan.bars[bar].voicing;
        for (std::size_t voice = 0; voice < voicing.size(); ++voice) {
            // Runs from 0 for the lowest note to 1 for the highest. A single note takes the
            // middle, which also avoids dividing zero by zero.
            const float spread =
                voicing.size() > 1 ? static_cast<float>(voice) / (voicing.size() - 1) : 0.5f;
            // Side is -1, then 1: one saw 0.35 percent flat and panned left of the note's place,
            // its twin as much sharp and to the right.
            for (int side = -1; side <= 1; side += 2) {
                ToneDef tone;
                tone.wave = Waveform::Saw;
                tone.hz = Synth::NoteHz(static_cast<float>(voicing[voice])) *
                          (1.0f + 0.0035f * static_cast<float>(side));
                tone.seconds = barSeconds - 0.2f;
                tone.envelope = {0.5f, 0.8f, 0.8f, 0.9f};
                tone.gain = 0.032f;
                // The lowest note's flat saw lands at -0.55 and the highest note's sharp one at
                // 0.55.
                tone.pan = 0.7f * (spread - 0.5f) + 0.2f * static_cast<float>(side);
                // Each chord note wavers at its own rate, 0.3, 0.37, 0.44 Hz and so on, so the
                // notes drift against each other instead of pulsing together.
                tone.vibratoHz = 0.3f + 0.07f * static_cast<float>(voice);
                tone.vibratoDepth = 0.0015f;
                bus.AddTone(tone, static_cast<float>(bar) * barSeconds);
            }
        }
    }
    // Filtering the bus before it joins the mix darkens the pads alone.
    bus.LowPass(900.0f);
    mix.Mix(bus, 1.0f, 0.0f);
}

// Root, fifth and octave: a round sine for the weight, a quiet triangle so the line still
// reads on small speakers.
void MusicComposer::AddBass(Synth& mix) const {
    struct Step {
        float beat;
        int interval;
        float beats;
    };
    // Over a bass note of 38 the steps play 38, 45 and 50. Each is held for less than the gap to
    // the next, and their beats are not swung.
    const Step steps[] = {{0.0f, 0, 1.75f}, {2.0f, 7, 0.9f}, {3.5f, 12, 0.4f}};
    Synth bus(mix.FrameCount(), true, plan.seed + 5);
    const float beat = BeatSeconds();
    for (std::size_t bar = 0; bar < plan.bars.size(); ++bar) {
        for (const Step& step : steps) {
            const float hz = Synth::NoteHz(static_cast<float>(plan.bars[bar].bass + step.interval));
            const float at = (static_cast<float>(bar * kBeatsPerBar) + step.beat) * beat;
            ToneDef body;
            body.wave = Waveform::Sine;
            body.hz = hz;
            body.seconds = step.beats * beat;
            body.envelope = {0.008f, 0.25f, 0.55f, 0.12f};
            body.gain = 0.17f;
            bus.AddTone(body, at);
            // Copied from the sine, so both keep the same pitch, length and start.
            ToneDef edge = body;
            edge.wave = Waveform::Triangle;
            edge.gain = 0.06f;
            bus.AddTone(edge, at);
        }
    }
    bus.LowPass(600.0f);
    mix.Mix(bus, 1.0f, 0.0f);
}

// Soft electric-piano plucks an octave above the pad, with a dotted-eighth echo.
void MusicComposer::AddArpeggio(Synth& mix) const {
    Synth bus(mix.FrameCount(), true, plan.seed + 1);
    for (std::size_t bar = 0; bar < plan.bars.size(); ++bar) {
        const std::vector<int>& voicing = plan.bars[bar].voicing;
        for (std::size_t eighth = 0; eighth < plan.arpeggio.size(); ++eighth) {
            const int pick = plan.arpeggio[eighth];
            // The test for an empty voicing also guards the modulo below against dividing by zero.
            if (pick < 0 || voicing.empty()) {
                continue;
            }
            // The modulo keeps a pick inside a smaller chord: pick 3 on a three-note voicing wraps
            // to its lowest note.
            const int note = voicing[static_cast<std::size_t>(pick) % voicing.size()] + 12;
            const float at =
                EighthAt(static_cast<int>(bar), static_cast<int>(eighth) % kEighthsPerBar);
            ToneDef tine;
            tine.wave = Waveform::Sine;
            tine.hz = Synth::NoteHz(static_cast<float>(note));
            tine.seconds = 0.25f;
            tine.envelope = {0.004f, 0.4f, 0.25f, 0.3f};
            tine.gain = 0.07f;
            tine.pan = eighth % 2 == 0 ? -0.35f : 0.35f;
            bus.AddTone(tine, at);
            ToneDef bell = tine;
            // Doubling the pitch puts a short, faint bell an octave over the tine; its pan is
            // inherited from the copy.
            bell.hz *= 2.0f;
            bell.seconds = 0.05f;
            bell.envelope = {0.002f, 0.15f, 0.0f, 0.1f};
            bell.gain = 0.02f;
            bus.AddTone(bell, at);
        }
    }
    // Three quarters of a beat, 0.5625 s at 80 beats a minute. The echo comes before the filter,
    // so the repeats are darkened too.
    bus.Echo(0.75f * BeatSeconds(), 0.35f, 3);
    bus.LowPass(4000.0f);
    mix.Mix(bus, 1.0f, 0.0f);
}

void MusicComposer::AddMelody(Synth& mix) const {
    Synth bus(mix.FrameCount(), true, plan.seed + 2);
    const float beat = BeatSeconds();
    for (const MelodyNote& note : plan.melody) {
        ToneDef tone;
        tone.wave = plan.melodyWave;
        tone.hz = Synth::NoteHz(static_cast<float>(note.note));
        // Holding only nine tenths of the written length leaves a small breath between notes: one
        // beat at 80 a minute sounds for 0.675 s before its release.
        tone.seconds = 0.9f * note.beats * beat;
        tone.envelope = {0.03f, 0.3f, 0.6f, 0.35f};
        tone.gain = plan.melodyWave == Waveform::Sine ? 0.12f : 0.14f;
        tone.vibratoHz = 4.5f;
        tone.vibratoDepth = 0.003f;
        bus.AddTone(tone, note.beat * beat);
    }
    bus.LowPass(2500.0f);
    bus.Echo(1.5f * beat, 0.3f, 2);
    mix.Mix(bus, 1.0f, 0.0f);
}

// A soft kick on one and the swung "and" of three, a brushed snare on two and four, and quiet
// swung hats, all rolled off so they sit under everything else.
void MusicComposer::AddDrums(Synth& mix) const {
    Synth bus(mix.FrameCount(), true, plan.seed + 3);
    const float beat = BeatSeconds();
    for (std::size_t bar = 0; bar < plan.bars.size(); ++bar) {
        const int barIndex = static_cast<int>(bar);
        // Eighth 5 is the second half of the third beat, so a swing of 0.6 puts this kick 2.6
        // beats into the bar, together with the hat on the same eighth.
        for (int eighth : {0, 5}) {
            ToneDef kick;
            kick.wave = Waveform::Sine;
            kick.hz = 110.0f;
            kick.endHz = 45.0f;
            kick.seconds = 0.3f;
            kick.envelope = {0.003f, 0.28f, 0.0f, 0.02f};
            kick.gain = 0.22f;
            bus.AddTone(kick, EighthAt(barIndex, eighth));
        }
        // Counted from zero, so 1 and 3 are beats two and four.
        for (int beatInBar : {1, 3}) {
            const float at = static_cast<float>(barIndex * kBeatsPerBar + beatInBar) * beat;
            ToneDef brush;
            brush.wave = Waveform::Noise;
            brush.seconds = 0.12f;
            brush.envelope = {0.004f, 0.11f, 0.0f, 0.05f};
            brush.gain = 0.09f;
            brush.cutoffHz = 2500.0f;
            bus.AddTone(brush, at);
            ToneDef body;
            body.wave = Waveform::Sine;
            body.hz = 200.0f;
            body.endHz = 170.0f;
            body.seconds = 0.06f;
            body.envelope = {0.003f, 0.06f, 0.0f, 0.03f};
            body.gain = 0.05f;
            bus.AddTone(body, at);
        }
        for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
            ToneDef hat;
            hat.wave = Waveform::Noise;
            hat.seconds = 0.04f;
            hat.envelope = {0.002f, 0.035f, 0.0f, 0.02f};
            // The off-beat hats are the louder ones, which brings out the swing.
            hat.gain = eighth % 2 == 1 ? 0.03f : 0.02f;
            hat.pan = 0.25f;
            hat.cutoffHz = 9000.0f;
            bus.AddTone(hat, EighthAt(barIndex, eighth));
        }
    }
    bus.LowPass(6000.0f);
    mix.Mix(bus, 1.0f, 0.0f);
}

}  // namespace app
