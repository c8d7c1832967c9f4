/*
 * Stands in for a sound device by logging play requests and keeping a table of running voices.
 * Effects are logged but get no voice, while StartVoice does both. The log holds the latest 1024
 * requests.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

namespace {
constexpr std::size_t kRequestLimit = 1024;
}

void RecordingAudioBackend::PlayEffect(const std::string& clip, float volume) {
    if (requests_.size() >= kRequestLimit) {
        requests_.erase(requests_.begin());
    }
    requests_.push_back({clip, volume, true, false});
}

int RecordingAudioBackend::StartVoice(const std::string& clip, float volume, bool loop) {
    if (requests_.size() >= kRequestLimit) {
        requests_.erase(requests_.begin());
    }
    requests_.push_back({clip, volume, false, loop});
    // Ids count up from 1 and are not reused, so a stopped voice's id cannot reach a later one,
    // and 0 stays free for callers to mean no voice.
    const int id = nextVoice_++;
    voices_[id] = {loop, volume};
    return id;
}

void RecordingAudioBackend::StopVoice(int voice) {
    voices_.erase(voice);
}

void RecordingAudioBackend::SetVoiceVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) {
        it->second.volume = volume;
    }
}

bool RecordingAudioBackend::IsVoicePlaying(int voice) const {
    return voices_.count(voice) > 0;
}

void RecordingAudioBackend::FinishVoices() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = it->second.loop ? std::next(it) : voices_.erase(it);
    }
}

float RecordingAudioBackend::VoiceVolume(int voice) const {
    auto it = voices_.find(voice);
    // An unknown or ended voice reads as 0, the same as a silent one.
    return it == voices_.end() ? 0.0f : it->second.volume;
}

}  // namespace engine
