/*
 * Plays one long-running voice per source plus fire-and-forget effects, passing both to the
 * scene's audio backend. Play, Stop, SetVolume and IsPlaying share voice_, where 0 means that no
 * voice is held. Both ways of playing append to a history capped at 128 entries, dropping the
 * oldest first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
constexpr std::size_t kHistoryLimit = 128;
}

void AudioSource::Play() {
    AudioBackend& audio = GetScene().Audio();
    // Only one id is kept, so the old voice is stopped first; otherwise a looping one could no
    // longer be reached.
    if (voice_ != 0) {
        audio.StopVoice(voice_);
    }
    voice_ = audio.StartVoice(clip, std::clamp(volume, 0.0f, 1.0f), loop);
    if (history_.size() >= kHistoryLimit) {
        history_.erase(history_.begin());
    }
    history_.push_back({clip, volume, false});
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float oneShotVolume) {
    // The source's own volume scales the effect: 0.5 asked at volume 0.8 plays at 0.4.
    const float v = std::clamp(oneShotVolume * volume, 0.0f, 1.0f);
    GetScene().Audio().PlayEffect(oneShotClip, v);
    if (history_.size() >= kHistoryLimit) {
        history_.erase(history_.begin());
    }
    history_.push_back({oneShotClip, v, true});
}

void AudioSource::Stop() {
    if (voice_ != 0) {
        GetScene().Audio().StopVoice(voice_);
        voice_ = 0;
    }
}

bool AudioSource::IsPlaying() const {
    // voice_ stays set after a clip runs out, so the backend has the last word.
    return voice_ != 0 && GetScene().Audio().IsVoicePlaying(voice_);
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    if (voice_ != 0) {
        GetScene().Audio().SetVoiceVolume(voice_, volume);
    }
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
