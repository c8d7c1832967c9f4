/*
 * Plays the tracks through a chain of routines: Playlist goes down the list once, polling the
 * audio source each frame, then starts itself again. The volume is read from the preferences
 * before the first track and again whenever SetVolume is called.
 */
#include "game/shell/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "game/persistence/StoreAccess.h"

namespace game {

void MusicPlayer::VisitFields(engine::FieldVisitor& v) {
    v.Field("tracks", tracks);
    v.Field("trackIndex", trackIndex);
    v.Field("volume", volume);
    if (v.IsDump()) {
        bool isPlaying = audioS && audioS->IsPlaying();
        v.Field("isPlaying", isPlaying);
    }
}

void MusicPlayer::OnCreate() {
    // The topmost ancestor is the one marked, so the player may sit anywhere in a tree.
    engine::Entity* root = &GetEntity();
    while (root->Parent()) {
        root = root->Parent();
    }
    GetScene().MarkSurvivor(*root);
    if (!audioS) {
        audioS = GetEntity().GetComponent<engine::AudioSource>();
    }
}

void MusicPlayer::OnStart() {
    SetVolume();
    StartRoutine(Playlist());
}

void MusicPlayer::SetVolume() {
    volume = StoreAccess::Read(GetScene().Preferences(), keys::musicVolume);
    if (audioS) {
        audioS->SetVolume(volume);
    }
}

engine::Routine MusicPlayer::Playlist() {
    // Gives up a frame on every pass. Without it an empty list, or tracks that all fail to start,
    // would restart the routine over and over with no frame between.
    co_await engine::NextFrame{};
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        trackIndex = static_cast<int>(i);
        if (!audioS) {
            break;
        }
        audioS->clip = tracks[i];
        audioS->loop = false;
        audioS->volume = volume;
        audioS->Play();
        // A track that cannot start is passed over at once.
        while (audioS->IsPlaying()) {
            co_await engine::NextFrame{};
        }
    }
    StartRoutine(Playlist());
}

}  // namespace game
