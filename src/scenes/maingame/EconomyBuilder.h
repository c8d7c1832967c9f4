#pragma once

#include "scenes/maingame/MainGameLayout.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class ContentLibrary;
class FirmStats;
class GameOverManager;
class Portfolio;
class PowerUps;
class RewardedAdsButton;
class UI_FirmStatsCanvas;
class UI_LevelUp;
}  // namespace game

namespace scenes {

struct EconomyOptions {
    // The guided first game: the firm and the boosts neither load nor save.
    bool isTutorial = false;
    float startingCash = 50000.0f;
    // A level-1 firm's running costs, charged from its second turn on whether or not it has
    // invested yet.
    float runningCosts = 500.0f;
    // The end screen, the newspaper and the statistics panel sit on a screen canvas of their own,
    // above the table's screens.
    int overlaySortOrder = MainGameLayout::pagesLayer;
};

// What the economy pieces made, for the scene to wire to its other screens (the navigation bar
// opens the statistics panel; the guided game shows and hides the read-outs).
struct EconomyPieces {
    game::Portfolio* portfolio = nullptr;
    game::PowerUps* powerUps = nullptr;
    game::FirmStats* firmStats = nullptr;
    game::GameOverManager* gameOver = nullptr;
    game::UI_LevelUp* levelUp = nullptr;
    game::UI_FirmStatsCanvas* statsPanel = nullptr;
    game::RewardedAdsButton* advertButton = nullptr;
    // The cash, value and turn read-outs with the failing marker ("Readouts").
    engine::Entity* readouts = nullptr;
};

// The firm's books and its progression screens. Creates, under `managersRoot`, the managers
// "Portfolio", "PowerUps", "FirmStats" and "GameOverManager" (with the library's four headline
// lists); under `canvasRoot` (a screen-space entity of the 1920x1080 reference layout, origin at
// its lower-left corner, navigation bar on the left 200 pixels) the read-outs along the top and
// the level-up panel; and a screen canvas root "EconomyOverlay" with the newspaper, the two
// end-screen pages (with the advert button) and the statistics panel, all hidden.
//
// Call it while the scene is being built, in the same construction as the other managers
// (GameLogic, CharacterBank, NoticeManager) so that they find each other on creation. The
// investment banner (UI_InvestmentNotice) is looked up by the portfolio on creation when the
// scene has one. The library must outlive the scene.
EconomyPieces BuildEconomyPieces(engine::Scene& scene, engine::Entity& managersRoot,
                                 engine::Entity& canvasRoot, const game::ContentLibrary& library,
                                 const EconomyOptions& options = {});

}  // namespace scenes
