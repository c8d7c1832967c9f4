/*
 * Tells a story in two cards. DealStory draws a story from the pool for the portfolio's stage and
 * deals its first card; the answer comes through Positive or Negative into Choose, which raises
 * actionIndex and calls DealStory again for the second card, and the next answer ends the turn.
 * isPlaying keeps the same story through those calls, and isSelected lets one answer through per
 * card. UpdateChoices sets the labels from the step and the side chosen.
 */
#include "game/events/StoryController.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Label.h"
#include "game/content/SO_StoryData.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/core/TutorialHooks.h"
#include "game/economy/Portfolio.h"
#include "game/events/UI_StoryCard.h"

namespace game {

namespace {

void SetShown(engine::Entity* entity, bool shown) {
    if (entity != nullptr && entity->IsActiveSelf() != shown) {
        entity->SetActive(shown);
    }
}

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

}  // namespace

void StoryController::VisitFields(engine::FieldVisitor& v) {
    // Like the event manager, this state is written out and not read back.
    if (v.IsReading()) {
        return;
    }
    std::string told = story != nullptr ? story->Id() : std::string();
    std::string teller = story != nullptr ? story->CharacterId() : std::string();
    v.Field("story", told);
    v.Field("characterId", teller);
    std::vector<int> pools;
    pools.reserve(static_cast<std::size_t>(stageCount));
    for (int stage = 0; stage < stageCount; ++stage) {
        pools.push_back(static_cast<int>(Pool(stage).size()));
    }
    v.Field("storyPools", pools);
    v.Field("actionIndex", actionIndex);
    v.Field("sideChosen", sideChosen);
    v.Field("isPlaying", isPlaying);
    v.Field("isSelected", isSelected);
    v.Field("isTutorialOverride", isTutorialOverride);
    std::string left = leftText != nullptr ? leftText->text : std::string();
    std::string right = rightText != nullptr ? rightText->text : std::string();
    v.Field("leftChoice", left);
    v.Field("rightChoice", right);
}

void StoryController::OnCreate() {
    gameLogic = Require<GameLogic>();
    portfolio = Require<Portfolio>();
    if (isTutorialOverride) {
        manTutorial = Require<TutorialHooks>();
    }
}

const std::vector<const SO_StoryData*>& StoryController::Pool(int stage) const {
    switch (stage) {
        case 0:
            return lvl0Stories;
        case 1:
            return lvl1Stories;
        case 2:
            return lvl2Stories;
        case 3:
            return lvl3Stories;
        case 4:
            return lvl4Stories;
        // The result is a reference, so a stage outside 0 to 4 needs a member to refer to; a local
        // empty list would be gone on return.
        default:
            return noStories_;
    }
}

void StoryController::ShowMarkers(bool show) {
    SetShown(leftSelect, show);
    SetShown(rightSelect, show);
}

void StoryController::ShowChoices(bool show) {
    SetShown(canvas, show);
    ShowMarkers(show);
}

void StoryController::DealStory() {
    ShowMarkers(false);
    isSelected = false;
    if (!isPlaying) {
        // Cleared first, so that a null after CalcStory means the pool was empty and the last
        // story is not told again.
        story = nullptr;
        CalcStory();
        if (story == nullptr) {
            // No story for the firm's stage: the hand is a row of pitches instead.
            actionIndex = 0;
            ShowChoices(false);
            if (gameLogic != nullptr) {
                gameLogic->DealPitchesInstead();
            }
            return;
        }
        isPlaying = true;
        UpdateChoices();
    }
    // Step 0 deals the opening card and step 1 the card that answers it; step 2 falls through and
    // ends the turn.
    if (actionIndex == 0 || actionIndex == 1) {
        MakeCard();
        UpdateChoices();
        return;
    }
    if (isTutorialOverride) {
        if (manTutorial != nullptr) {
            manTutorial->TurnTaken(0);
        }
    } else if (gameLogic != nullptr) {
        gameLogic->ChangeGameState(GameLogic::stateNewPitches);
    }
    isPlaying = false;
    // isPlaying is already false, so this hides the labels and their markers rather than rewriting
    // them.
    UpdateChoices();
    actionIndex = 0;
}

void StoryController::CalcStory() {
    if (isPlaying) {
        return;
    }
    // Without a portfolio the story is drawn from the pool of stage 0.
    const int stage = portfolio != nullptr ? portfolio->stage : 0;
    const std::vector<const SO_StoryData*>& pool = Pool(stage);
    if (pool.empty()) {
        return;
    }
    story =
        pool[static_cast<std::size_t>(GetScene().Random().Range(0, static_cast<int>(pool.size())))];
}

void StoryController::MakeCard() {
    if (story == nullptr) {
        return;
    }
    engine::Entity& entity = GetScene().Instantiate(storyCardTemplate, dealPos);
    CardLogic* card = entity.GetComponent<CardLogic>();
    if (card != nullptr) {
        const engine::Vec2 rest = storyPos != nullptr ? storyPos->Position() : engine::Vec2{};
        // Each step makes a new card, and the handle moves to it, so the unlock in PlayCardSFX
        // reaches the newest one.
        card->AddStory(story, rest, *this);
        cardLogic = card->GetHandle<CardLogic>();
    }
    // The second card answers the side chosen, whatever happens: stories have no rolls.
    const std::string& text = actionIndex == 0  ? story->CardText()
                              : sideChosen == 1 ? story->RightSuccess()
                                                : story->LeftSuccess();
    // A teller met once, or one without a portrait, shows the story's own picture.
    const auto portrait = characterPortraits.find(story->CharacterId());
    const std::string& picture =
        portrait != characterPortraits.end() ? portrait->second : story->Image();
    if (UI_StoryCard* face = entity.GetComponent<UI_StoryCard>()) {
        face->SetStory(story->Character(), text, picture);
    }
    // Without a CardLogic on the new entity the handle still points to the card before it, which
    // must not be listed a second time.
    if (card != nullptr && gameLogic != nullptr) {
        gameLogic->cardsOnDeck.push_back(cardLogic);
    }
    PlayCardSFX();
}

void StoryController::UpdateChoices() {
    if (!isPlaying || story == nullptr) {
        ShowChoices(false);
        return;
    }
    ShowChoices(true);
    if (actionIndex == 0) {
        SetText(leftText, story->LeftChoice());
        SetText(rightText, story->RightChoice());
    } else if (sideChosen == 0) {
        SetText(leftText, story->LC1());
        SetText(rightText, story->LC2());
    } else {
        SetText(leftText, story->RC1());
        SetText(rightText, story->RC2());
    }
}

void StoryController::Positive() {
    Choose(1);
}

void StoryController::Negative() {
    Choose(0);
}

void StoryController::Choose(int side) {
    // A repeated answer to one card, or an answer between stories, is dropped here; otherwise
    // actionIndex would skip a card.
    if (isSelected || !isPlaying) {
        return;
    }
    isSelected = true;
    sideChosen = side;
    // Raised before DealStory, which picks the next card or the end of the turn from it: 0 becomes
    // 1, then 2.
    actionIndex += 1;
    DealStory();
}

void StoryController::PlayCardSFX() {
    if (gameLogic != nullptr) {
        gameLogic->CardFX();
    }
    if (CardLogic* card = cardLogic.Get()) {
        card->UnlockMovement();
    }
}

}  // namespace game
