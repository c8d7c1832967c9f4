#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/sound/SoundLibrary.h"
#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace app {

// Plays the sound library through SDL_mixer. Effects share a pool of channels, and when all are
// busy the oldest effect gives way; a voice (a music track, a loop) holds a channel of its own
// until it is stopped or ends. The music is built ahead of need (off the main thread where the
// build has threads): a track asked for before it is ready gets its voice and channel at once
// and starts playing on the first Update after the build is done. Without an audio device (a
// server, a CI run) the game plays silently: IsAvailable() is false and every call does nothing.
// The mixer is one per process, so only one backend may be open at a time.
class MixerAudioBackend : public engine::AudioBackend {
public:
    using LogSink = std::function<void(const std::string&)>;

    static constexpr int kVoiceChannels = 8;
    static constexpr int kEffectChannels = 16;

    // Opens the default audio device. `log` receives the backend's warnings, one line each;
    // without one they go to SDL's log.
    explicit MixerAudioBackend(LogSink log = {});
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool IsAvailable() const;
    // Starts the voices that were waiting for their music; called once per loop of the window.
    void Update();

    void PlayEffect(const std::string& clip, float volume) override;
    int StartVoice(const std::string& clip, float volume, bool loop) override;
    void StopVoice(int voice) override;
    void SetVoiceVolume(int voice, float volume) override;
    bool IsVoicePlaying(int voice) const override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    // The chunk for `clip`, made on first use; nullptr without a device or for an unknown name.
    Mix_Chunk* ChunkFor(const std::string& clip);
    int ChannelOf(int voice) const;
    int FreeVoiceChannel() const;
    bool Play(int channel, Mix_Chunk* chunk, const std::string& clip, bool loop);

    // A voice whose music is still being built.
    struct Waiting {
        int voice = 0;
        int channel = 0;
        std::string clip;
        bool loop = false;
    };
    const Waiting* WaitingOn(int channel) const;
    void Log(const std::string& message) const;

    LogSink log;
    std::unique_ptr<SoundLibrary> library;  // only with a device
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks;
    std::set<std::string> reportedNames;
    std::vector<int> voiceOnChannel;  // the voice on each voice channel, 0 for none
    std::vector<Waiting> waiting;
    int nextVoice = 1;
    bool isAudioStarted = false;
    bool isMixerOpen = false;
    bool isVoiceShortageReported = false;
};

}  // namespace app
