/*
 * Lights an entity while tagged bodies are in its trigger, by counting them in and out and
 * recolouring its Image and Label.
 */
#include "scenes/showcase/ShowcaseLamp.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace scenes {

void ShowcaseLamp::OnCreate() {
    Show();
}

void ShowcaseLamp::OnTriggerEnter(const engine::Collision& c) {
    if (c.otherTag != watchedTag) {
        return;
    }
    // A count, not a flag: when one of two leaves, the lamp stays lit.
    ++inside_;
    ++arrivals_;
    Show();
    GetScene().Audio().PlayEffect("ball/basket", 0.5f);
}

void ShowcaseLamp::OnTriggerExit(const engine::Collision& c) {
    // An unmatched exit must not push the count below zero, or the next arrival would leave the
    // lamp dark.
    if (c.otherTag != watchedTag || inside_ == 0) {
        return;
    }
    --inside_;
    Show();
}

void ShowcaseLamp::Show() {
    if (auto* image = GetEntity().GetComponent<engine::Image>()) {
        image->colour = IsLit() ? onColour : offColour;
    }
    if (auto* label = GetEntity().GetComponentInChildren<engine::Label>()) {
        label->colour = IsLit() ? onTextColour : offTextColour;
    }
}

}  // namespace scenes
