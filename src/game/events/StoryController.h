#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/CardChoiceHandler.h"

namespace engine {
class Entity;
class Label;
}  // namespace engine

namespace game {

class CardLogic;
class GameLogic;
class Portfolio;
class SO_StoryData;
class TutorialHooks;

// Tells the stories: every few hands a character the firm knows (the landlord, a rival, the
// press, the firm's own people) has a word, in two steps: an opening card with two answers, then
// their reply to the answer chosen with two more. Stories change none of the game's numbers;
// they grow with the firm, because each funding stage has its own pool. It lives on the turn
// cycle's entity.
class StoryController : public engine::Component, public CardChoiceHandler {
public:
    static constexpr int stageCount = 5;

    // The story pools of funding stages 0 to 4, set with the scene from the content.
    std::vector<const SO_StoryData*> lvl0Stories;
    std::vector<const SO_StoryData*> lvl1Stories;
    std::vector<const SO_StoryData*> lvl2Stories;
    std::vector<const SO_StoryData*> lvl3Stories;
    std::vector<const SO_StoryData*> lvl4Stories;

    const SO_StoryData* story = nullptr;
    int actionIndex = 0;
    int sideChosen = 0;
    bool isPlaying = false;
    bool isSelected = false;
    // Must be set before the entity is created: it is read on creation.
    bool isTutorialOverride = false;

    // Designer values: the card template, where cards are made and rest, the choice labels and
    // their markers, and the portrait of each recurring character by id.
    std::string storyCardTemplate = "StoryCard";
    engine::Entity* dealPos = nullptr;
    engine::Entity* storyPos = nullptr;
    engine::Entity* canvas = nullptr;
    engine::Entity* leftSelect = nullptr;
    engine::Entity* rightSelect = nullptr;
    engine::Label* leftText = nullptr;
    engine::Label* rightText = nullptr;
    std::map<std::string, std::string> characterPortraits;
    engine::Handle<CardLogic> cardLogic;

    // Looked up on creation.
    GameLogic* gameLogic = nullptr;
    Portfolio* portfolio = nullptr;
    TutorialHooks* manTutorial = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    // Starts a story, or moves the one being told on.
    void DealStory();
    void Positive() override;
    void Negative() override;

    void CalcStory();
    void MakeCard();
    void UpdateChoices();
    void PlayCardSFX();

    // The pool of a funding stage; an empty one for any other stage.
    const std::vector<const SO_StoryData*>& Pool(int stage) const;

protected:
    void OnCreate() override;

private:
    void Choose(int side);
    void ShowChoices(bool show);
    void ShowMarkers(bool show);

    // Initialised here: a const member left to its type's defaulted constructor would delete
    // this class's own default constructor under clang.
    const std::vector<const SO_StoryData*> noStories_{};
};

}  // namespace game
