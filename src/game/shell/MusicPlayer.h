#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

namespace game {

// The one music player of the app: it survives every scene load and plays its tracks one
// after another, over and over, at the preference "musicVolume". A scene built while one is
// already playing does not make another (see scenes' EnsureMusicPlayer).
class MusicPlayer : public engine::Component {
public:
    engine::AudioSource* audioS = nullptr;
    std::vector<std::string> tracks;
    // The track playing, -1 before the first.
    int trackIndex = -1;
    float volume = 0.5f;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    // Reads the music volume again and applies it to what is playing.
    void SetVolume();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine Playlist();
};

}  // namespace game
