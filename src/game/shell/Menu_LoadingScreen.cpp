/*
 * OnStart asks the saves whether there is a game to resume and either hides the resume card or
 * fills it. NewGame and LoadGame share one routine, LoadingDisplay, which shows a quotation,
 * waits, and only then asks the LevelLoader for the game scene. isNewGame picks the card
 * animation, and isLoading_ keeps a second choice from starting the routine again.
 */
#include "game/shell/Menu_LoadingScreen.h"

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Label.h"
#include "game/content/SO_Quotes.h"
#include "game/economy/MoneyDisplay.h"
#include "game/persistence/NewGame.h"
#include "game/persistence/SavedGame.h"
#include "game/persistence/StoreAccess.h"
#include "game/shell/LevelLoader.h"

namespace game {

namespace {

void SetText(engine::Label* label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

}  // namespace

void Menu_LoadingScreen::VisitFields(engine::FieldVisitor& v) {
    v.Field("isNewGame", isNewGame);
    v.Field("turns", turns);
    v.Field("level", level);
    v.Field("exits", exits);
    v.Field("portfolioCash", portfolioCash);
    v.Field("companyName", companyName);
    v.Field("quoteIndex", quoteIndex);
    v.Field("isLoading", isLoading_);
    if (v.IsDump()) {
        bool isResumeCardShown = savedGameCard && savedGameCard->IsActiveSelf();
        v.Field("isResumeCardShown", isResumeCardShown);
        std::string cash = cashText ? cashText->text : "";
        v.Field("cashText", cash);
        std::string quote = quoteText ? quoteText->text : "";
        v.Field("quoteText", quote);
    }
}

void Menu_LoadingScreen::OnCreate() {
    levelLoader = Require<LevelLoader>();
    if (loadingPanel) {
        loadingPanel->SetActive(false);
    }
}

void Menu_LoadingScreen::OnStart() {
    isNewGame = SavedGame::IsNewGame(GetScene().Saves(), true);
    if (isNewGame) {
        if (savedGameCard) {
            savedGameCard->SetActive(false);
        }
        return;
    }
    FillResumeCard();
}

void Menu_LoadingScreen::FillResumeCard() {
    if (savedGameCard) {
        savedGameCard->SetActive(true);
    }
    const engine::SaveStore& saves = GetScene().Saves();
    // The field's own value goes in as the fallback, so a number the save lacks leaves the field
    // as it was.
    portfolioCash = StoreAccess::Read(saves, keys::FirmCash, portfolioCash);
    level = StoreAccess::Read(saves, keys::PlayerLevel, level);
    turns = StoreAccess::Read(saves, keys::Turns, turns);
    exits = StoreAccess::Read(saves, keys::Exits, exits);
    companyName = StoreAccess::Read(GetScene().Preferences(), keys::FirmName);
    SetText(levelText, "Level: " + std::to_string(level));
    SetText(turnsText, "Turns: " + std::to_string(turns));
    SetText(exitText, "Exits: " + std::to_string(exits));
    SetText(nameText, companyName);
    SetText(name2Text, companyName);
    if (cashText) {
        cashText->text =
            MoneyDisplay::FormatOnce(MoneyVariant::ResumeCard, portfolioCash, cashText->text);
    }
}

void Menu_LoadingScreen::NewGame() {
    if (isLoading_) {
        return;
    }
    // A new game can be chosen while the resume card is up, when OnStart has left this false;
    // LoadingDisplay reads it to pick the animation.
    isNewGame = true;
    // Qualified with game:: because inside this class the plain name NewGame means the method.
    game::NewGame::Begin(GetScene().Saves());
    game::NewGame::Reseed(GetScene().GetRuntime());
    StartRoutine(LoadingDisplay());
}

void Menu_LoadingScreen::LoadGame() {
    if (isLoading_) {
        return;
    }
    // isNewGame stays as OnStart found it, so a resumed game plays CardOptions_Resume.
    StartRoutine(LoadingDisplay());
}

engine::Routine Menu_LoadingScreen::LoadingDisplay() {
    // Set ahead of the wait, so presses during the quotation are turned away.
    isLoading_ = true;
    if (cardOptions) {
        cardOptions->Play(isNewGame ? "CardOptions_New" : "CardOptions_Resume");
    }
    if (shufflingAnim) {
        shufflingAnim->Play("QuoteIn");
    }
    if (loadingPanel) {
        loadingPanel->SetActive(true);
    }
    // A content set without quotations loads the game all the same, in silence.
    if (!quotesList.empty()) {
        quoteIndex = GetScene().Random().Range(0, static_cast<int>(quotesList.size()));
        // quoteIndex is used unchecked, so the draw must stay below the size: 0 to 2 for three
        // quotations.
        const SO_Quotes* quote = quotesList[static_cast<std::size_t>(quoteIndex)];
        SetText(quoteText, quote ? quote->Quote() : "");
        SetText(refText, quote ? quote->Reference() : "");
    }
    co_await engine::WaitSeconds{quoteSeconds};
    // LoadScene adds its own transition: by the default times the runtime is asked for the scene 5
    // + 1 = 6 seconds after the choice.
    if (levelLoader) {
        levelLoader->LoadScene(LevelLoader::gameScene);
    }
}

}  // namespace game
