#pragma once

#include "scenes/maingame/MainGameLayout.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class BoardGame;
class ContentLibrary;
class ExitGame;
class PowerUps;
class TableManagerPortfolio;
class UI_FirmStatsCanvas;
class UI_PortfolioDeck;
}  // namespace game

namespace scenes {

// What the portfolio's screens made, for the scene to wire to its other pieces.
struct PortfolioPieces {
    game::TableManagerPortfolio* tables = nullptr;
    game::UI_PortfolioDeck* heldDeck = nullptr;
    game::UI_PortfolioDeck* exitDeck = nullptr;
    game::ExitGame* exitGame = nullptr;
    game::BoardGame* boardGame = nullptr;
};

// The firm's portfolio and what is done with its companies. Builds on `screen` (the Firm tab's
// screen canvas, children placed in reference pixels) the two tables with their row templates
// and the firm's growth picture with the statistics button (when `stats` is given); under
// `canvasRoot` (the screen canvas root at (0, 0)) the deck views of held and exited companies,
// the follow-on panel, the boost panel (wired to `powerUps`) and its banner, and the exit gauge,
// all hidden; and the gauntlet: its board, its loading screen, its card template and the card's
// two world places, with the gauntlet's cards from the library.
//
// Call it while the scene is being built, inside the same construction as the turn cycle, the
// firm and the notices. Then set on the returned board game what the table hides during a game
// (`uiTabs`, `mainGameDealPos`, and the story and event canvases once the table has them).
PortfolioPieces BuildPortfolioPieces(engine::Scene& scene, engine::Entity& screen,
                                     engine::Entity& canvasRoot, game::PowerUps& powerUps,
                                     game::UI_FirmStatsCanvas* stats,
                                     const game::ContentLibrary& library);

}  // namespace scenes
