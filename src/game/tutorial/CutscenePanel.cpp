/*
 * Plays a story panel's sound, types its captions and closes it, using routines that wait between
 * steps. OnCreate finds the animator and audio source and sets the stored volume before OnStart
 * plays the clip. OnStart also starts a typing routine for each caption box; these share typing_,
 * the count of routines still at work, which IsTyped reads.
 */
#include "game/tutorial/CutscenePanel.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "game/persistence/StoreAccess.h"

namespace game {

namespace {

// The length of the first `count` characters of UTF-8 text, in bytes: a caption is typed a
// character at a time, never half a "£".
std::size_t CharacterEnd(const std::string& text, std::size_t from) {
    // Returns the index just past the character that starts at from. Bytes of the form 10xxxxxx
    // continue a UTF-8 character, so the two bytes of "£" give from + 2.
    std::size_t end = from + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return end;
}

}  // namespace

void CutscenePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("text0", text0);
    v.Field("text1", text1);
    v.Field("launchTimeText0", launchTimeText0);
    v.Field("launchTimeText1", launchTimeText1);
    if (v.IsDump()) {
        bool isTyped = IsTyped();
        v.Field("isTyped", isTyped);
    }
}

void CutscenePanel::OnCreate() {
    if (!anim) {
        anim = GetEntity().GetComponent<engine::Animator>();
    }
    if (!audioSource) {
        audioSource = GetEntity().GetComponent<engine::AudioSource>();
    }
    if (audioSource) {
        audioSource->SetVolume(StoreAccess::Read(GetScene().Preferences(), keys::MainVolume));
    }
}

void CutscenePanel::OnStart() {
    if (TextBox0) {
        StartRoutine(Type(TextBox0, text0, launchTimeText0));
    }
    if (TextBox1) {
        StartRoutine(Type(TextBox1, text1, launchTimeText1));
    }
    if (audioSource && !clip.empty()) {
        audioSource->PlayOneShot(clip);
    }
}

bool CutscenePanel::IsTyped() const {
    // The count is also 0 before typing has begun, so the boxes are compared with their full
    // captions as well.
    return typing_ == 0 && (!TextBox0 || TextBox0->text == text0) &&
           (!TextBox1 || TextBox1->text == text1);
}

// The caption is taken by value, so the routine keeps its own copy across the waits; the label is
// only pointed to and must stay alive until typing ends.
engine::Routine CutscenePanel::Type(engine::Label* box, std::string caption, float launchTime) {
    ++typing_;
    box->text.clear();
    co_await engine::WaitSeconds{launchTime};
    // The index moves on by whole characters inside the loop; an empty caption skips it and
    // finishes after the launch delay.
    for (std::size_t at = 0; at < caption.size();) {
        const std::size_t end = CharacterEnd(caption, at);
        box->text += caption.substr(at, end - at);
        at = end;
        co_await engine::WaitSeconds{characterSeconds};
    }
    --typing_;
}

void CutscenePanel::ClosePanel() {
    StartRoutine(Close());
}

engine::Routine CutscenePanel::Close() {
    if (anim) {
        anim->SetTrigger("ClosePanel");
    }
    // The wait gives the animation time to play, and is the same when there is no animator.
    co_await engine::WaitSeconds{closeSeconds};
    GetEntity().SetActive(false);
}

}  // namespace game
