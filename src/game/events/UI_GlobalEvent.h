#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

// The face of a global market event's card: its title, its story, its picture and the
// sectors it moves.
class UI_GlobalEvent : public engine::Component {
public:
    engine::Label* title = nullptr;
    engine::Label* body = nullptr;
    engine::Image* image = nullptr;
    engine::Label* sectors = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void SetText(const std::string& Title, const std::string& Body, const std::string& Image);
    // "Booming: AI, Fintech" or "Crashing: Space".
    void SetSectors(const std::vector<std::string>& names, bool isPositive);
};

}  // namespace game
