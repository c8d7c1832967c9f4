#pragma once

#include "engine/core/Component.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class MusicPlayer;

// The settings panel: the effects and music volumes on two sliders, kept in the preferences
// the moment they move (effects follow from their next sound, the music at once), and the two
// display switches the desktop keeps with them: full screen (F11 does the same) and the larger
// text.
class Settings : public engine::Component {
public:
    engine::Slider* sfxVolume = nullptr;
    engine::Slider* musicVolume = nullptr;
    // The switches' labels, which say what a press will do.
    engine::Label* fullscreenText = nullptr;
    engine::Label* largerTextText = nullptr;
    MusicPlayer* musicPlayer = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void SFXValueChangeCheck();
    void MusicVolumeChangeCheck();
    void ToggleFullscreen();
    void ToggleLargerText();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace game
