#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Plays clips through the audio backend and remembers what it was asked to play.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1.0f;  // 0..1
    bool loop = false;

    void Play();
    void PlayOneShot(const std::string& oneShotClip, float oneShotVolume = 1.0f);
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float newVolume);

    struct Played {
        std::string clip;
        float volume;
        bool isOneShot;
    };
    const std::vector<Played>& History() const { return history_; }

protected:
    void OnDestroy() override;

private:
    int voice_ = 0;
    std::vector<Played> history_;
};

}  // namespace engine
