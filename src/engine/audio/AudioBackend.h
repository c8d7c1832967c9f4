#pragma once

#include <string>

namespace engine {

// What the audio sources talk to. The window's build plays through the sound card; headless runs
// and tests plug in a backend that only listens, so every sound request can be checked.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Plays a clip once over whatever else is playing; volume is 0..1.
    virtual void PlayEffect(const std::string& clip, float volume) = 0;
    // Starts a clip on a voice of its own; returns a voice id above 0, or 0 if it cannot play.
    virtual int StartVoice(const std::string& clip, float volume, bool loop) = 0;
    virtual void StopVoice(int voice) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    virtual bool IsVoicePlaying(int voice) const = 0;
};

}  // namespace engine
