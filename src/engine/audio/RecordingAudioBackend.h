#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The backend of headless runs and tests: nothing is heard, everything is written down. A voice
// "plays" until it is stopped or, when not looping, until FinishVoices is called.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Request {
        std::string clip;
        float volume;
        bool isEffect;
        bool loop;
    };

    void PlayEffect(const std::string& clip, float volume) override;
    int StartVoice(const std::string& clip, float volume, bool loop) override;
    void StopVoice(int voice) override;
    void SetVoiceVolume(int voice, float volume) override;
    bool IsVoicePlaying(int voice) const override;

    // Ends every voice that does not loop, as if its clip had run out.
    void FinishVoices();
    const std::vector<Request>& Requests() const { return requests_; }
    float VoiceVolume(int voice) const;

private:
    struct Voice {
        bool loop;
        float volume;
    };
    std::vector<Request> requests_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

}  // namespace engine
