#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace scenes {

// A trigger area that lights up while something with the watched tag is inside it, and
// counts the arrivals. Its Image (on the same entity) shows the light, and its label turns dark
// on the light so that it stays readable.
class ShowcaseLamp : public engine::Component {
public:
    std::string watchedTag = "Ball";
    engine::Colour offColour;
    engine::Colour onColour;
    engine::Colour offTextColour;
    engine::Colour onTextColour;

    bool IsLit() const { return inside_ > 0; }
    int Arrivals() const { return arrivals_; }

    void OnTriggerEnter(const engine::Collision& c) override;
    void OnTriggerExit(const engine::Collision& c) override;

protected:
    void OnCreate() override;

private:
    void Show();

    int inside_ = 0;
    int arrivals_ = 0;
};

}  // namespace scenes
