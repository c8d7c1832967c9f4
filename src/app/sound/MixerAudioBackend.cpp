/*
 * Plays clips from the sound library through SDL_mixer, as short effects or as numbered voices
 * that can be stopped or change volume. The mixer's channels are split in two: voices have the
 * first ones and effects the rest, so neither takes the other's. A slot per voice channel records
 * the number of the voice last given it, and every call on a voice looks its channel up there.
 * Music asked for before it is ready is given a channel and queued, and Update must be called for
 * it to start. Without an open mixer there are no slots, and playing does nothing.
 */
#include "app/sound/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace app {

namespace {

constexpr int kVoiceGroup = 1;
constexpr int kEffectGroup = 2;
// About 23 ms of sound per mixing pass: short enough that a click lands with the tap.
constexpr int kChunkFrames = 1024;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64. The negated test sends NaN as well as
// negative volumes to silence, and anything above 1 is capped.
int MixerVolume(float volume) {
    if (!(volume > 0.0f)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::fmin(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

// Each failure returns early with the object still usable but silent. The two flags record how far
// it got, so that the destructor undoes only what was started.
MixerAudioBackend::MixerAudioBackend(LogSink log) : log(std::move(log)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("Sound: no audio device (") + SDL_GetError() + "), playing silently.");
        return;
    }
    isAudioStarted = true;
    // No changes allowed: SDL converts for the device if it must, so every clip plays as built.
    if (Mix_OpenAudioDevice(Clip::kSampleRate, AUDIO_S16SYS, Clip::kChannels, kChunkFrames, nullptr,
                            0) != 0) {
        Log(std::string("Sound: the audio device would not open (") + Mix_GetError() +
            "), playing silently.");
        return;
    }
    isMixerOpen = true;
    Mix_AllocateChannels(kVoiceChannels + kEffectChannels);
    // Keeps the mixer from choosing a voice channel when it is asked for any free one.
    Mix_ReserveChannels(kVoiceChannels);
    Mix_GroupChannels(0, kVoiceChannels - 1, kVoiceGroup);
    Mix_GroupChannels(kVoiceChannels, kVoiceChannels + kEffectChannels - 1, kEffectGroup);
    // Zero marks a channel that no voice has.
    voiceOnChannel.assign(kVoiceChannels, 0);
    library = std::make_unique<SoundLibrary>();
    // The music is written now, while the player looks at the first screen; when it is done
    // the window is woken (it may be asleep) to start whatever waits for it.
    library->StartMusic([] {
        // The callback captures nothing and only posts an event; the queued voices are started by
        // Update, not from here.
        SDL_Event ready{};
        ready.type = SDL_USEREVENT;
        SDL_PushEvent(&ready);
    });
}

MixerAudioBackend::~MixerAudioBackend() {
    if (isMixerOpen) {
        library.reset();
        Mix_HaltChannel(-1);
        chunks.clear();
        Mix_CloseAudio();
    }
    // Tested apart from the mixer, because the audio subsystem may have started although the
    // device did not open.
    if (isAudioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool MixerAudioBackend::IsAvailable() const {
    return isMixerOpen;
}

void MixerAudioBackend::Update() {
    // The order of the tests matters: the library exists only when the mixer is open, and voices
    // are queued only then, so an empty queue returns before the pointer is used.
    if (waiting.empty() || library->IsMusicPending()) {
        return;
    }
    std::vector<Waiting> ready;
    // Takes the whole queue at once, which leaves waiting empty while its voices are started.
    ready.swap(waiting);
    for (const Waiting& w : ready) {
        Mix_Chunk* chunk = ChunkFor(w.clip);
        if (chunk == nullptr || !Play(w.channel, chunk, w.clip, w.loop)) {
            // Frees the slot of a voice that could not start, so its number no longer leads to a
            // channel.
            voiceOnChannel[static_cast<std::size_t>(w.channel)] = 0;
        }
    }
}

// The pointer leads into the queue and is good only until the queue next changes.
const MixerAudioBackend::Waiting* MixerAudioBackend::WaitingOn(int channel) const {
    for (const Waiting& w : waiting) {
        if (w.channel == channel) {
            return &w;
        }
    }
    return nullptr;
}

int MixerAudioBackend::FreeVoiceChannel() const {
    for (int channel = 0; channel < kVoiceChannels; ++channel) {
        // A queued voice makes no sound yet, so the mixer alone would call its channel free and a
        // second voice could be given it.
        if (Mix_Playing(channel) == 0 && WaitingOn(channel) == nullptr) {
            return channel;
        }
    }
    return -1;
}

bool MixerAudioBackend::Play(int channel, Mix_Chunk* chunk, const std::string& clip, bool loop) {
    // The mixer takes -1 as looping without end and 0 as playing once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log(std::string("Sound: \"") + clip + "\" would not play (" + Mix_GetError() + ").");
        return false;
    }
    return true;
}

void MixerAudioBackend::PlayEffect(const std::string& clip, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return;
    }
    // When all effect channels are busy, the effect that has played longest is cut off for the new
    // one. Voices lie outside this group and are not touched.
    int channel = Mix_GroupAvailable(kEffectGroup);
    if (channel < 0) {
        channel = Mix_GroupOldest(kEffectGroup);
    }
    if (channel < 0) {
        return;
    }
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

// Returns the number of the new voice, or 0 when none was started.
int MixerAudioBackend::StartVoice(const std::string& clip, float volume, bool loop) {
    // The mixer test comes first because library is null without it. Unknown names do not wait, so
    // they go on to ChunkFor and are reported there.
    const bool isWaiting = isMixerOpen && SoundLibrary::IsKnown(clip) &&
                           clip.rfind("music/", 0) == 0 && library->IsMusicPending();
    Mix_Chunk* chunk = isWaiting ? nullptr : ChunkFor(clip);
    if (chunk == nullptr && !isWaiting) {
        return 0;
    }
    const int channel = FreeVoiceChannel();
    if (channel < 0) {
        if (!isVoiceShortageReported) {
            isVoiceShortageReported = true;
            Log("Sound: all " + std::to_string(kVoiceChannels) +
                " voices are busy; further voices are dropped until one ends.");
        }
        return 0;
    }
    // The volume belongs to the channel, so a queued voice keeps it, and any later change to it,
    // until Update starts the clip.
    Mix_Volume(channel, MixerVolume(volume));
    if (!isWaiting && !Play(channel, chunk, clip, loop)) {
        return 0;
    }
    const int voice = nextVoice++;
    if (isWaiting) {
        waiting.push_back({voice, channel, clip, loop});
    }
    // Overwrites the number of a voice that had ended here; that old number then finds no channel,
    // and calls using it do nothing.
    voiceOnChannel[channel] = voice;
    return voice;
}

void MixerAudioBackend::StopVoice(int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) {
        return;
    }
    Mix_HaltChannel(channel);
    voiceOnChannel[channel] = 0;
    // Halting does nothing for a voice still in the queue; removing its entry is what keeps Update
    // from starting it later.
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                 [voice](const Waiting& w) { return w.voice == voice; }),
                  waiting.end());
}

void MixerAudioBackend::SetVoiceVolume(int voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

bool MixerAudioBackend::IsVoicePlaying(int voice) const {
    const int channel = ChannelOf(voice);
    // A voice that ends by itself keeps its slot until the channel is reused, so finding the
    // channel is not enough to call it playing.
    return channel >= 0 && (Mix_Playing(channel) != 0 || WaitingOn(channel) != nullptr);
}

// Returns the clip's chunk, made on first use and then kept. The chunks map owns it, so callers
// must not free it; null means there is nothing to play.
Mix_Chunk* MixerAudioBackend::ChunkFor(const std::string& clip) {
    auto found = chunks.find(clip);
    if (found != chunks.end()) {
        return found->second.get();
    }
    // Checked before the mixer, so a wrong name is logged even when there is no sound. The insert
    // succeeds only the first time, which limits each name to one message.
    if (!SoundLibrary::IsKnown(clip)) {
        if (reportedNames.insert(clip).second) {
            Log("Sound: there is no clip called \"" + clip + "\"; it is ignored.");
        }
        return nullptr;
    }
    if (!isMixerOpen) {
        return nullptr;
    }
    const Clip* source = library->Find(clip);
    if (source == nullptr || source->IsEmpty()) {
        return nullptr;
    }
    // The chunk plays straight from the library's samples, which the mixer only reads and which
    // stay put for the library's lifetime.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(source->Samples().data()));
    const auto length = static_cast<Uint32>(source->Samples().size() * sizeof(std::int16_t));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, length);
    if (chunk == nullptr) {
        if (reportedNames.insert(clip).second) {
            Log(std::string("Sound: \"") + clip + "\" could not be loaded (" + Mix_GetError() +
                ").");
        }
        return nullptr;
    }
    chunks[clip].reset(chunk);
    return chunk;
}

int MixerAudioBackend::ChannelOf(int voice) const {
    // Free slots hold 0, so without this test voice 0 would match the first free channel.
    if (voice <= 0) {
        return -1;
    }
    for (std::size_t channel = 0; channel < voiceOnChannel.size(); ++channel) {
        if (voiceOnChannel[channel] == voice) {
            return static_cast<int>(channel);
        }
    }
    return -1;
}

void MixerAudioBackend::Log(const std::string& message) const {
    if (log) {
        log(message);
    } else {
        // Passing the message as an argument keeps a percent sign in it from being read as a
        // format.
        SDL_Log("%s", message.c_str());
    }
}

}  // namespace app
