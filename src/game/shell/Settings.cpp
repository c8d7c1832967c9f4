/*
 * Ties two volume sliders and two display switches to the scene's preference store. Creation loads
 * the stored volumes into the sliders and then listens to them; from there each move is written
 * straight back, and a music move also notifies the music player. The switches change only the
 * preference, and the labels are read back from it on every update. Sliders and labels that are
 * not set are skipped.
 */
#include "game/shell/Settings.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/stores/DisplayPreferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/persistence/StoreAccess.h"
#include "game/shell/MusicPlayer.h"

namespace game {

void Settings::VisitFields(engine::FieldVisitor& v) {
    // The values below are local copies of widget and preference state, so they serve a dump only;
    // a visitor writing to them would change nothing in the panel.
    if (!v.IsDump()) {
        return;
    }
    float sfx = sfxVolume ? sfxVolume->Value() : 0.0f;
    float music = musicVolume ? musicVolume->Value() : 0.0f;
    bool isFullscreen = engine::DisplayPreferences::IsFullscreen(GetScene().Preferences());
    bool isLargerText = engine::DisplayPreferences::IsLargerText(GetScene().Preferences());
    v.Field("sfxVolume", sfx);
    v.Field("musicVolume", music);
    v.Field("isFullscreen", isFullscreen);
    v.Field("isLargerText", isLargerText);
}

void Settings::OnCreate() {
    musicPlayer = Require<MusicPlayer>();
    engine::PreferenceStore& preferences = GetScene().Preferences();
    // The slider shows the volume the effects really play at, also before it is first moved.
    if (sfxVolume) {
        // Set silently and before the listener is added, so that loading the stored volume is not
        // taken for a move by the player and written back.
        sfxVolume->SetValueWithoutNotify(StoreAccess::Read(preferences, keys::sfxVolume));
        sfxVolume->AddListener([this](float) { SFXValueChangeCheck(); });
    }
    if (musicVolume) {
        musicVolume->SetValueWithoutNotify(StoreAccess::Read(preferences, keys::musicVolume));
        musicVolume->AddListener([this](float) { MusicVolumeChangeCheck(); });
    }
}

void Settings::OnUpdate() {
    // F11 switches the window too, so the labels follow the preference, not the last press.
    const engine::PreferenceStore& preferences = GetScene().Preferences();
    if (fullscreenText) {
        fullscreenText->text = engine::DisplayPreferences::IsFullscreen(preferences)
                                   ? "Full screen: on"
                                   : "Full screen: off";
    }
    if (largerTextText) {
        largerTextText->text = engine::DisplayPreferences::IsLargerText(preferences)
                                   ? "Larger text: on"
                                   : "Larger text: off";
    }
}

void Settings::SFXValueChangeCheck() {
    if (sfxVolume) {
        StoreAccess::Write(GetScene().Preferences(), keys::sfxVolume, sfxVolume->Value());
    }
}

void Settings::MusicVolumeChangeCheck() {
    if (!musicVolume) {
        return;
    }
    // The write comes before SetVolume, which is passed no value: the new volume has to be in the
    // preferences by the time the player is told.
    StoreAccess::Write(GetScene().Preferences(), keys::musicVolume, musicVolume->Value());
    if (musicPlayer) {
        musicPlayer->SetVolume();
    }
}

void Settings::ToggleFullscreen() {
    engine::PreferenceStore& preferences = GetScene().Preferences();
    // Flips the stored state, not one remembered here, so a press after a change made elsewhere
    // still reverses what is current.
    engine::DisplayPreferences::SetFullscreen(
        preferences, !engine::DisplayPreferences::IsFullscreen(preferences));
}

void Settings::ToggleLargerText() {
    engine::PreferenceStore& preferences = GetScene().Preferences();
    engine::DisplayPreferences::SetLargerText(
        preferences, !engine::DisplayPreferences::IsLargerText(preferences));
}

}  // namespace game
