/*
 * Draws the game's sound effects in code and keeps them, with the music, as clips looked up by
 * name. The constructor makes the effects at once; the music is left until StartMusic composes it
 * on a worker thread or Find needs it. The worker leaves its tracks in workerTracks, and
 * CollectMusic moves them into clips on the caller's side after joining the thread. IsMusicPending
 * and Find are what trigger that step, so a finished worker alone does not make a track available.
 */
#include "app/sound/SoundLibrary.h"

#include <cstdint>
#include <utility>

#include "app/sound/MusicComposer.h"
#include "app/sound/Synth.h"

namespace app {

namespace {

// Effects are levelled to these peaks before the mixer's own volume, far enough below full
// scale that the default volume of 0.5 is gentle and stacked effects do not distort.
constexpr float kUiPeak = 0.28f;
constexpr float kCardPeak = 0.35f;
constexpr float kGamePeak = 0.4f;
constexpr float kStingPeak = 0.45f;
constexpr float kFanfarePeak = 0.5f;
// Handed to ToClip, not to Normalize; it lies above each of the peaks here, the highest being 0.5.
constexpr float kCeiling = 0.7f;

// Leaves the end pitch, pan, cutoff and vibrato at the defaults of ToneDef, for the caller to set
// on the result.
ToneDef Tone(Waveform wave, float hz, float seconds, Envelope envelope, float gain) {
    ToneDef tone;
    tone.wave = wave;
    tone.hz = hz;
    tone.seconds = seconds;
    tone.envelope = envelope;
    tone.gain = gain;
    return tone;
}

// Noise is shaped by its cutoff and envelope, so callers give no pitch and Tone gets a fixed 1.0.
ToneDef Noise(float cutoffHz, float seconds, Envelope envelope, float gain) {
    ToneDef tone = Tone(Waveform::Noise, 1.0f, seconds, envelope, gain);
    tone.cutoffHz = cutoffHz;
    return tone;
}

// Soft brass: a saw with its edge filtered off and a slow swell.
ToneDef Brass(float note, float held, float gain) {
    // The note is a MIDI number and held is in seconds. Callers may still lower the cutoff set
    // below, as the fanfare's chord does.
    ToneDef tone = Tone(Waveform::Saw, Synth::NoteHz(note), held, {0.03f, 0.1f, 0.8f, 0.2f}, gain);
    tone.cutoffHz = 1800.0f;
    return tone;
}

// Every effect ends here. Since Normalize sets the final level, the gains inside an effect matter
// as a balance between its tones. Filters and echoes have to run before this, as they change the
// peak being measured.
Clip Finish(Synth& synth, float peak) {
    synth.Normalize(peak);
    return synth.ToClip(kCeiling);
}

// A struck bell: the fundamental rings longest, the octave and twelfth fade sooner.
void AddBell(Synth& synth, float hz, float at, float gain, float ring, float pan) {
    // Each row holds the pitch, gain and ring time as factors of the bell's own.
    const float partials[][3] = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 0.5f}, {3.0f, 0.12f, 0.3f}};
    for (const auto& partial : partials) {
        ToneDef tone = Tone(Waveform::Sine, hz * partial[0], 0.01f,
                            {0.002f, ring * partial[2], 0.0f, 0.05f}, gain * partial[1]);
        // Replaces the 0.01 passed above, so a tone is held as long as its partial rings: with a
        // ring of 0.7 that is 0.7, 0.35 and 0.21 s.
        tone.seconds = ring * partial[2];
        tone.pan = pan;
        synth.AddTone(tone, at);
    }
}

// A coin is a small metal disc: its overtone sits at an unmusical 2.76 times the pitch.
void AddCoin(Synth& synth, float hz, float at, float gain, float pan) {
    ToneDef ring = Tone(Waveform::Sine, hz, 0.2f, {0.001f, 0.2f, 0.0f, 0.05f}, gain);
    ring.pan = pan;
    synth.AddTone(ring, at);
    // Copied after the pan is set, so the overtone comes from the same place as the ring. A coin
    // at 2100 Hz gets its overtone at 5796 Hz.
    ToneDef overtone = ring;
    overtone.hz = hz * 2.76f;
    overtone.seconds = 0.08f;
    overtone.envelope = {0.001f, 0.08f, 0.0f, 0.03f};
    overtone.gain = 0.4f * gain;
    synth.AddTone(overtone, at);
    ToneDef tick = Noise(8000.0f, 0.003f, {0.001f, 0.004f, 0.0f, 0.005f}, 0.5f * gain);
    tick.pan = pan;
    synth.AddTone(tick, at);
}

// Variants 0 to 2 are the same gesture with small shifts, so repeated deals do not sound
// identical: the swish cutoff goes 2200, 2900, 3600 Hz, the pan -0.1, 0, 0.1 and the thump starts
// at 180, 160, 140 Hz.
Clip CardDeal(int variant) {
    const float v = static_cast<float>(variant);
    Synth synth(Synth::FramesFor(0.25f), false, 0xca4d0000u + static_cast<std::uint32_t>(variant));
    ToneDef swish =
        Noise(2200.0f + 700.0f * v, 0.03f + 0.01f * v, {0.004f, 0.05f, 0.0f, 0.04f}, 0.5f);
    swish.pan = -0.1f + 0.1f * v;
    synth.AddTone(swish, 0.0f);
    // The tap and the thump share this moment, 0.055 to 0.065 s in, so they are heard as one
    // landing after the swish.
    const float landing = 0.055f + 0.005f * v;
    synth.AddTone(Noise(5000.0f, 0.005f, {0.001f, 0.015f, 0.0f, 0.02f}, 0.35f), landing);
    ToneDef thump =
        Tone(Waveform::Sine, 180.0f - 20.0f * v, 0.03f, {0.002f, 0.04f, 0.0f, 0.03f}, 0.15f);
    thump.endHz = 90.0f;
    synth.AddTone(thump, landing);
    return Finish(synth, kCardPeak);
}

// The riffle: ticks that come ever closer together over a soft rustle, then the deck squared
// with a thump.
Clip CardShuffle() {
    Synth synth(Synth::FramesFor(0.8f), false, 0x5a0ff1e5u);
    std::uint32_t state = 0x2545f491u;
    // A small generator with a fixed start, so its number sequence is the same on each call. The
    // state wraps at 32 bits by design; dropping the low 8 leaves 24 bits, which a float holds
    // exactly, scaled to 0 up to but not including 1.
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
    };
    synth.AddTone(Noise(1500.0f, 0.4f, {0.05f, 0.3f, 0.3f, 0.1f}, 0.08f), 0.0f);
    float at = 0.0f;
    float gap = 0.045f;
    for (int tick = 0; tick < 14; ++tick) {
        // The random numbers spread the cutoff over 3000 to 4500 Hz and the gain over 0.3 to 0.5,
        // so the ticks differ like real cards.
        ToneDef riffle = Noise(3000.0f + 1500.0f * next(), 0.006f, {0.001f, 0.02f, 0.0f, 0.015f},
                               0.3f + 0.2f * next());
        riffle.pan = tick % 2 == 0 ? -0.3f : 0.3f;
        synth.AddTone(riffle, at);
        at += gap;
        // Gaps run 45, 40.5, 36.5 ms and so on, which puts the last of the 14 ticks at about 0.34
        // s. However many ticks are added, their starts stay below 0.45 s, ahead of the thump at
        // 0.52 s.
        gap *= 0.9f;
    }
    ToneDef thump = Tone(Waveform::Sine, 150.0f, 0.03f, {0.002f, 0.05f, 0.0f, 0.04f}, 0.35f);
    thump.endHz = 80.0f;
    synth.AddTone(thump, 0.52f);
    synth.AddTone(Noise(4000.0f, 0.01f, {0.001f, 0.02f, 0.0f, 0.02f}, 0.3f), 0.52f);
    return Finish(synth, kCardPeak);
}

Clip CardFlip() {
    Synth synth(Synth::FramesFor(0.2f), false, 0xf11b0001u);
    synth.AddTone(Noise(4000.0f, 0.02f, {0.003f, 0.04f, 0.0f, 0.03f}, 0.5f), 0.0f);
    synth.AddTone(Noise(6000.0f, 0.004f, {0.001f, 0.01f, 0.0f, 0.015f}, 0.25f), 0.04f);
    ToneDef tick = Tone(Waveform::Sine, 700.0f, 0.02f, {0.002f, 0.03f, 0.0f, 0.02f}, 0.15f);
    tick.endHz = 500.0f;
    synth.AddTone(tick, 0.04f);
    return Finish(synth, kCardPeak);
}

Clip Coins() {
    Synth synth(Synth::FramesFor(0.6f), false, 0xc0195000u);
    // Each row holds the start, pitch and pan of one coin; AddCoin takes the pitch first.
    const float hits[][3] = {{0.0f, 2100.0f, -0.3f},
                             {0.07f, 2500.0f, 0.2f},
                             {0.13f, 1900.0f, -0.1f},
                             {0.22f, 2300.0f, 0.3f}};
    for (const auto& hit : hits) {
        AddCoin(synth, hit[1], hit[0], 0.3f, hit[2]);
    }
    synth.LowPass(6000.0f);
    return Finish(synth, kGamePeak);
}

// The till: two quick metal clacks and a bright bell, with a couple of coins on top.
Clip Sale() {
    Synth synth(Synth::FramesFor(1.0f), false, 0x5a1e0001u);
    synth.AddTone(Noise(5000.0f, 0.05f, {0.002f, 0.06f, 0.0f, 0.04f}, 0.3f), 0.0f);
    synth.AddTone(Noise(5000.0f, 0.04f, {0.002f, 0.05f, 0.0f, 0.04f}, 0.25f), 0.08f);
    // Both bells strike at 0.12 s, a fourth apart and slightly to either side, so they ring as one
    // chord.
    AddBell(synth, Synth::NoteHz(88.0f), 0.12f, 0.25f, 0.7f, -0.15f);
    AddBell(synth, Synth::NoteHz(93.0f), 0.12f, 0.2f, 0.6f, 0.15f);
    AddCoin(synth, 2300.0f, 0.2f, 0.12f, -0.3f);
    AddCoin(synth, 2000.0f, 0.28f, 0.12f, 0.3f);
    synth.LowPass(8000.0f);
    return Finish(synth, kStingPeak);
}

Clip StingWin() {
    Synth synth(Synth::FramesFor(2.0f), false, 0x0a1e0001u);
    // A C major arpeggio, C5 to the C an octave up, starting a note every 0.09 s and moving from
    // left to right; only the last note is held.
    const float notes[] = {72.0f, 76.0f, 79.0f, 84.0f};
    for (int i = 0; i < 4; ++i) {
        const float at = 0.09f * static_cast<float>(i);
        const float held = i == 3 ? 0.35f : 0.08f;
        ToneDef body = Tone(Waveform::Triangle, Synth::NoteHz(notes[i]), held,
                            {0.005f, 0.2f, 0.5f, 0.4f}, 0.25f);
        body.pan = -0.3f + 0.2f * static_cast<float>(i);
        synth.AddTone(body, at);
        ToneDef shine = body;
        shine.wave = Waveform::Sine;
        shine.hz *= 2.0f;
        shine.gain = 0.08f;
        synth.AddTone(shine, at);
    }
    // The same four notes return together as a quiet chord, 0.03 s after the last arpeggio note
    // starts, and carry the ending.
    for (float note : notes) {
        synth.AddTone(
            Tone(Waveform::Sine, Synth::NoteHz(note), 0.5f, {0.02f, 0.3f, 0.6f, 0.5f}, 0.08f),
            0.3f);
    }
    synth.Echo(0.12f, 0.3f, 2);
    return Finish(synth, kStingPeak);
}

// The sad trombone, muted: four falling semitones, the last one sagging further.
Clip StingLoss() {
    Synth synth(Synth::FramesFor(1.8f), false, 0x1055u);
    const float notes[] = {67.0f, 66.0f, 65.0f, 64.0f};
    for (int i = 0; i < 4; ++i) {
        const bool isLast = i == 3;
        const float hz = Synth::NoteHz(notes[i]);
        ToneDef body = Tone(Waveform::Triangle, hz, isLast ? 0.6f : 0.18f,
                            {0.02f, 0.1f, 0.8f, isLast ? 0.35f : 0.06f}, 0.35f);
        body.cutoffHz = 1500.0f;
        if (isLast) {
            // A factor of 0.94 is a little over a semitone, so the last note slides from about 330
            // to 310 Hz.
            body.endHz = hz * 0.94f;
            body.vibratoHz = 5.0f;
            body.vibratoDepth = 0.01f;
        }
        // Copied after the slide and vibrato are set, so the buzz bends with the body; copying
        // earlier would pull the two out of tune on the last note.
        ToneDef buzz = body;
        buzz.wave = Waveform::Square;
        buzz.gain = 0.05f;
        buzz.cutoffHz = 1200.0f;
        const float at = 0.25f * static_cast<float>(i);
        synth.AddTone(body, at);
        synth.AddTone(buzz, at);
    }
    // Its notes are held, so it sounds louder than its peak says.
    return Finish(synth, 0.3f);
}

// A company going under: a low thud, a falling minor arpeggio and the rubble settling.
Clip Bankruptcy() {
    Synth synth(Synth::FramesFor(2.0f), false, 0xb40c0001u);
    ToneDef thud = Tone(Waveform::Sine, 90.0f, 0.05f, {0.003f, 0.35f, 0.0f, 0.1f}, 0.3f);
    thud.endHz = 40.0f;
    synth.AddTone(thud, 0.0f);
    synth.AddTone(Noise(500.0f, 0.6f, {0.05f, 0.5f, 0.2f, 0.3f}, 0.15f), 0.05f);
    // G, E flat, C and the G below, a C minor chord from the top down, starting at 0.1 s and then
    // every 0.22 s.
    const float notes[] = {67.0f, 63.0f, 60.0f, 55.0f};
    for (int i = 0; i < 4; ++i) {
        const bool isLast = i == 3;
        const float hz = Synth::NoteHz(notes[i]);
        ToneDef voice = Tone(Waveform::Saw, hz, isLast ? 0.7f : 0.18f,
                             {0.02f, 0.2f, 0.6f, isLast ? 0.5f : 0.1f}, 0.25f);
        voice.cutoffHz = 1200.0f;
        if (isLast) {
            // About half a semitone of sag on the held note, less than in the loss sting.
            voice.endHz = hz * 0.97f;
        }
        voice.pan = 0.15f * static_cast<float>(i % 2 == 0 ? -1 : 1);
        synth.AddTone(voice, 0.1f + 0.22f * static_cast<float>(i));
    }
    return Finish(synth, kGamePeak);
}

// A flotation: a three-note pickup into a held C major chord that climbs to the fifth, in soft
// brass with a timpani under the downbeat.
Clip IpoFanfare() {
    Synth synth(Synth::FramesFor(2.6f), false, 0x1b0f0001u);
    for (float at : {0.0f, 0.1f, 0.2f}) {
        synth.AddTone(Brass(67.0f, 0.07f, 0.2f), at);
    }
    // The downbeat is at 0.32 s. The first melody note, the chord and the timpani each state that
    // time themselves, so moving it means changing all of them.
    synth.AddTone(Brass(72.0f, 0.3f, 0.22f), 0.32f);
    synth.AddTone(Brass(76.0f, 0.15f, 0.22f), 0.65f);
    ToneDef top = Brass(79.0f, 0.8f, 0.22f);
    top.vibratoHz = 5.0f;
    top.vibratoDepth = 0.004f;
    synth.AddTone(top, 0.82f);
    const float chord[] = {48.0f, 60.0f, 64.0f, 67.0f};
    for (int i = 0; i < 4; ++i) {
        ToneDef tone = Brass(chord[i], 1.3f, 0.1f);
        // Darker than the 1800 Hz that Brass sets, which keeps the chord behind the melody.
        tone.cutoffHz = 1200.0f;
        tone.pan = -0.45f + 0.3f * static_cast<float>(i);
        synth.AddTone(tone, 0.32f);
    }
    ToneDef timpani = Tone(Waveform::Sine, 98.0f, 0.05f, {0.003f, 0.5f, 0.0f, 0.2f}, 0.3f);
    timpani.endHz = 90.0f;
    synth.AddTone(timpani, 0.32f);
    synth.Echo(0.15f, 0.25f, 2);
    return Finish(synth, kFanfarePeak);
}

Clip BallBounce() {
    Synth synth(Synth::FramesFor(0.15f), false, 0xba11b0u);
    ToneDef body = Tone(Waveform::Sine, 240.0f, 0.04f, {0.002f, 0.07f, 0.0f, 0.04f}, 0.6f);
    // The pitch drops a full octave while the tone sounds, which gives the thud of a ball.
    body.endHz = 120.0f;
    synth.AddTone(body, 0.0f);
    synth.AddTone(Noise(1500.0f, 0.01f, {0.001f, 0.02f, 0.0f, 0.02f}, 0.2f), 0.0f);
    return Finish(synth, kCardPeak);
}

Clip BallBasket() {
    Synth synth(Synth::FramesFor(0.9f), false, 0xba5e0001u);
    // Two overlapping bands of noise make the swish of the net; the bells follow at 0.22 and 0.32
    // s, the second a fifth higher and on the other side.
    synth.AddTone(Noise(3000.0f, 0.18f, {0.05f, 0.15f, 0.3f, 0.12f}, 0.25f), 0.0f);
    synth.AddTone(Noise(1200.0f, 0.12f, {0.03f, 0.1f, 0.3f, 0.1f}, 0.2f), 0.05f);
    AddBell(synth, Synth::NoteHz(88.0f), 0.22f, 0.15f, 0.35f, -0.2f);
    AddBell(synth, Synth::NoteHz(95.0f), 0.32f, 0.15f, 0.45f, 0.2f);
    return Finish(synth, kGamePeak);
}

Clip GolfSwing() {
    Synth synth(Synth::FramesFor(0.4f), false, 0x901f0001u);
    synth.AddTone(Noise(1400.0f, 0.16f, {0.12f, 0.05f, 0.6f, 0.08f}, 0.35f), 0.0f);
    ToneDef tock = Tone(Waveform::Sine, 1100.0f, 0.01f, {0.001f, 0.03f, 0.0f, 0.02f}, 0.4f);
    tock.endHz = 700.0f;
    // The tock and the click both start at 0.2 s, after the held part of the whoosh, so they read
    // as one strike.
    synth.AddTone(tock, 0.2f);
    synth.AddTone(Noise(6000.0f, 0.005f, {0.001f, 0.008f, 0.0f, 0.01f}, 0.25f), 0.2f);
    return Finish(synth, kGamePeak);
}

// The ball rattles round the cup and drops, then a small chime of applause.
Clip GolfHole() {
    Synth synth(Synth::FramesFor(1.2f), false, 0x901f0002u);
    // Each row holds a start, pitch and gain. The gaps shrink from 60 to 50 to 40 ms while pitch
    // and gain fall, like a ball settling.
    const float rattle[][3] = {{0.0f, 520.0f, 0.4f},
                               {0.06f, 470.0f, 0.33f},
                               {0.11f, 430.0f, 0.26f},
                               {0.15f, 400.0f, 0.2f}};
    for (const auto& hit : rattle) {
        synth.AddTone(Tone(Waveform::Sine, hit[1], 0.01f, {0.001f, 0.04f, 0.0f, 0.02f}, hit[2]),
                      hit[0]);
        synth.AddTone(Noise(3000.0f, 0.004f, {0.001f, 0.01f, 0.0f, 0.01f}, 0.5f * hit[2]), hit[0]);
    }
    AddBell(synth, Synth::NoteHz(79.0f), 0.3f, 0.2f, 0.5f, -0.2f);
    AddBell(synth, Synth::NoteHz(84.0f), 0.42f, 0.2f, 0.6f, 0.2f);
    return Finish(synth, kGamePeak);
}

Clip UiClick() {
    // Only 0.06 s long and levelled to the lowest peak, since a click may be heard very often.
    Synth synth(Synth::FramesFor(0.06f), false, 0xc11c0001u);
    ToneDef tick = Tone(Waveform::Sine, 1500.0f, 0.008f, {0.001f, 0.02f, 0.0f, 0.015f}, 0.4f);
    tick.endHz = 1000.0f;
    synth.AddTone(tick, 0.0f);
    synth.AddTone(Noise(6000.0f, 0.002f, {0.001f, 0.004f, 0.0f, 0.005f}, 0.15f), 0.0f);
    return Finish(synth, kUiPeak);
}

// Opening rises a fifth and closing falls it, so the pair reads as one gesture and its undo.
Clip UiSweep(bool isOpening) {
    Synth synth(Synth::FramesFor(0.2f), false, isOpening ? 0x0be70001u : 0xc105e001u);
    const float low = 600.0f;
    const float high = 900.0f;
    ToneDef main =
        Tone(Waveform::Sine, isOpening ? low : high, 0.07f, {0.005f, 0.06f, 0.3f, 0.06f}, 0.4f);
    main.endHz = isOpening ? high : low;
    synth.AddTone(main, 0.0f);
    ToneDef echo = main;
    echo.wave = Waveform::Triangle;
    // Start and end are both scaled, so the echo keeps the same rise or fall a fifth higher: 900
    // to 1350 Hz when opening.
    echo.hz *= 1.5f;
    echo.endHz *= 1.5f;
    echo.gain = 0.15f;
    synth.AddTone(echo, 0.04f);
    return Finish(synth, kUiPeak);
}

Clip LevelUp() {
    Synth synth(Synth::FramesFor(2.2f), false, 0x1e7e1001u);
    const float run[] = {72.0f, 76.0f, 79.0f, 84.0f, 88.0f};
    for (int i = 0; i < 5; ++i) {
        AddBell(synth, Synth::NoteHz(run[i]), 0.07f * static_cast<float>(i), 0.2f, 0.3f,
                -0.4f + 0.2f * static_cast<float>(i));
    }
    const float shimmer[] = {84.0f, 88.0f, 91.0f};
    for (float note : shimmer) {
        ToneDef tone =
            Tone(Waveform::Sine, Synth::NoteHz(note), 0.6f, {0.03f, 0.3f, 0.6f, 0.4f}, 0.08f);
        tone.vibratoHz = 6.0f;
        tone.vibratoDepth = 0.003f;
        // One more step of the run, since five bells at 0.07 s apart lead up to 0.35 s; the held
        // chord arrives in rhythm.
        synth.AddTone(tone, 0.35f);
    }
    synth.Echo(0.1f, 0.35f, 3);
    return Finish(synth, kStingPeak);
}

}  // namespace

// Makes every effect before returning, but no music. The keys have to match EffectNames: a name
// only in that list would count as known while Find returns null for it.
SoundLibrary::SoundLibrary() {
    clips["card/deal"] = CardDeal(0);
    clips["card/deal2"] = CardDeal(1);
    clips["card/deal3"] = CardDeal(2);
    clips["card/shuffle"] = CardShuffle();
    clips["card/flip"] = CardFlip();
    clips["coins"] = Coins();
    clips["sting/win"] = StingWin();
    clips["sting/loss"] = StingLoss();
    clips["sale"] = Sale();
    clips["bankruptcy"] = Bankruptcy();
    clips["ipo/fanfare"] = IpoFanfare();
    clips["ball/bounce"] = BallBounce();
    clips["ball/basket"] = BallBasket();
    clips["golf/swing"] = GolfSwing();
    clips["golf/hole"] = GolfHole();
    clips["ui/click"] = UiClick();
    clips["ui/open"] = UiSweep(true);
    clips["ui/close"] = UiSweep(false);
    clips["levelup"] = LevelUp();
}

std::vector<std::string> SoundLibrary::EffectNames() {
    return {"card/deal",   "card/deal2",  "card/deal3",  "card/shuffle", "card/flip",
            "coins",       "sting/win",   "sting/loss",  "sale",         "bankruptcy",
            "ipo/fanfare", "ball/bounce", "ball/basket", "golf/swing",   "golf/hole",
            "ui/click",    "ui/open",     "ui/close",    "levelup"};
}

// Gives "music/0" and "music/1". CollectMusic and BuildMusic form their keys the same way, so the
// three have to change together.
std::vector<std::string> SoundLibrary::MusicNames() {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(MusicComposer::TrackCount()));
    for (int track = 0; track < MusicComposer::TrackCount(); ++track) {
        names.push_back("music/" + std::to_string(track));
    }
    return names;
}

// Compares names only, so asking about a track does not cause the music to be built.
bool SoundLibrary::IsKnown(const std::string& name) {
    for (const std::vector<std::string>& names : {EffectNames(), MusicNames()}) {
        for (const std::string& known : names) {
            if (known == name) {
                return true;
            }
        }
    }
    return false;
}

SoundLibrary::~SoundLibrary() {
#if CAPSTAKE_THREADS
    // Destroying a std::thread that is still joinable ends the program, and the worker writes to
    // members of this object. Closing during a build therefore waits until composing and onReady
    // are over.
    if (worker.joinable()) {
        worker.join();
    }
#endif
}

void SoundLibrary::StartMusic(std::function<void()> onReady) {
#if CAPSTAKE_THREADS
    // A second call, or one after the music is built, does nothing and drops its onReady uncalled.
    if (isMusicBuilt || worker.joinable()) {
        return;
    }
    worker = std::thread([this, onReady = std::move(onReady)] {
        workerTracks = ComposeMusic();
        // Set only after the tracks are stored, and before onReady, so a loop woken by the
        // callback finds the flag up. onReady runs on the worker thread and must not call
        // IsMusicPending or Find for a track, as that could make the thread join itself.
        isWorkerDone = true;
        if (onReady) {
            onReady();
        }
    });
#else
    (void)onReady;
#endif
}

bool SoundLibrary::IsMusicPending() {
    // Collects first, so polling this is enough to bring finished tracks into clips. A false
    // answer can also mean that no build was ever started.
    CollectMusic(false);
#if CAPSTAKE_THREADS
    return worker.joinable();
#else
    return false;
#endif
}

const Clip* SoundLibrary::Find(const std::string& name) {
    auto found = clips.find(name);
    // Only a known track name that is not there yet gets past this test, so effects and misspelt
    // names never set off a build. The call then blocks until the music is composed.
    if (found == clips.end() && !isMusicBuilt && name.rfind("music/", 0) == 0 && IsKnown(name)) {
        BuildMusic();
        found = clips.find(name);
    }
    return found == clips.end() ? nullptr : &found->second;
}

bool SoundLibrary::IsMusicBuilt() const {
    return isMusicBuilt;
}

std::vector<Clip> SoundLibrary::ComposeMusic() {
    std::vector<Clip> tracks;
    tracks.reserve(static_cast<std::size_t>(MusicComposer::TrackCount()));
    for (int track = 0; track < MusicComposer::TrackCount(); ++track) {
        tracks.push_back(MusicComposer(MusicComposer::PlanFor(track)).Compose());
    }
    return tracks;
}

void SoundLibrary::CollectMusic(bool wait) {
#if CAPSTAKE_THREADS
    // Without wait, a worker that is still composing is left alone, so polling does not stall the
    // caller.
    if (!worker.joinable() || (!wait && !isWorkerDone)) {
        return;
    }
    // Joining before workerTracks is read ensures that the worker has finished with it. It also
    // makes the thread no longer joinable, which is how IsMusicPending sees that nothing is left
    // to collect.
    worker.join();
    for (std::size_t track = 0; track < workerTracks.size(); ++track) {
        clips["music/" + std::to_string(track)] = std::move(workerTracks[track]);
    }
    workerTracks.clear();
    isMusicBuilt = true;
#else
    (void)wait;
#endif
}

void SoundLibrary::BuildMusic() {
#if CAPSTAKE_THREADS
    // A running worker is waited for rather than composing the same tracks twice. Otherwise the
    // music is composed here, on the calling thread.
    if (worker.joinable()) {
        CollectMusic(true);
        return;
    }
#endif
    std::vector<Clip> tracks = ComposeMusic();
    for (std::size_t track = 0; track < tracks.size(); ++track) {
        clips["music/" + std::to_string(track)] = std::move(tracks[track]);
    }
    isMusicBuilt = true;
}

}  // namespace app
