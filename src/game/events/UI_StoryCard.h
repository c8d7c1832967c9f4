#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

// The face of a story card: who is talking (portrait and name) and what they say.
class UI_StoryCard : public engine::Component {
public:
    engine::Label* characterText = nullptr;
    engine::Label* mainText = nullptr;
    engine::Image* character = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    // The teller's name, their words and their picture: a recurring character's portrait, or
    // the story's own picture for someone met once.
    void SetStory(const std::string& Character, const std::string& MainText,
                  const std::string& image);
};

}  // namespace game
