#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Entity;
class Label;
}  // namespace engine

namespace game {

class LevelLoader;
class SO_Quotes;

// The title menu's play panel: a new game, or (when the save holds one) the resume card that
// sums the saved firm up. Either choice shows a quotation for a few seconds while the game's
// scene is loaded behind the transition.
class Menu_LoadingScreen : public engine::Component {
public:
    static constexpr float quoteSeconds = 5.0f;

    bool isNewGame = true;
    engine::Entity* savedGameCard = nullptr;
    engine::Label* levelText = nullptr;
    engine::Label* turnsText = nullptr;
    engine::Label* exitText = nullptr;
    engine::Label* cashText = nullptr;
    engine::Label* nameText = nullptr;
    engine::Label* name2Text = nullptr;
    int turns = 0;
    int level = 0;
    int exits = 0;
    float portfolioCash = 0.0f;
    std::string companyName;

    engine::Animator* cardOptions = nullptr;
    engine::Animator* shufflingAnim = nullptr;
    // The panel with the quotation, shown while the game loads.
    engine::Entity* loadingPanel = nullptr;
    engine::Label* quoteText = nullptr;
    engine::Label* refText = nullptr;
    std::vector<const SO_Quotes*> quotesList;
    // The quotation shown, -1 before one is.
    int quoteIndex = -1;
    LevelLoader* levelLoader = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void NewGame();
    void LoadGame();
    bool IsLoading() const { return isLoading_; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void FillResumeCard();
    engine::Routine LoadingDisplay();

    bool isLoading_ = false;
};

}  // namespace game
