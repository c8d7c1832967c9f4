#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class Label;
}  // namespace engine

namespace game {

// One picture of a story: the first time it is shown it plays its sound and types its two
// captions, each after its own delay, a character at a time. Closing lets it animate away and
// then hides it.
class CutscenePanel : public engine::Component {
public:
    static constexpr float characterSeconds = 0.01f;
    static constexpr float closeSeconds = 2.0f;

    engine::Label* TextBox0 = nullptr;
    engine::Label* TextBox1 = nullptr;
    std::string text0;
    std::string text1;
    float launchTimeText0 = 0.0f;
    float launchTimeText1 = 0.0f;
    std::string clip;
    engine::Animator* anim = nullptr;
    engine::AudioSource* audioSource = nullptr;
    float cutsceneTimer = 0.0f;

    void VisitFields(engine::FieldVisitor& v) override;

    // Starts the closing routine: the panel animates away and is hidden 2 s later.
    void ClosePanel();
    // Whether every caption has been typed in full.
    bool IsTyped() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine Type(engine::Label* box, std::string caption, float launchTime);
    engine::Routine Close();

    int typing_ = 0;
};

}  // namespace game
