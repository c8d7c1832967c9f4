#pragma once

#include "engine/core/Vec2.h"

#include "scenes/maingame/MainGameLayout.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class ContentLibrary;
class GameLogic;
class ROISlider;
class UI_InvestmentNotice;
class UI_InvestmentSlider;
class UI_PitchDeck;
}  // namespace game

namespace scenes {

// The table's pieces that the main game scene gets from the turn cycle.
struct CorePieces {
    game::GameLogic* gameLogic = nullptr;
    // The entity of GameLogic: the story manager belongs on it too, and rejected companies
    // live under it.
    engine::Entity* gameLogicEntity = nullptr;
    game::UI_PitchDeck* pitchDeck = nullptr;
    game::UI_InvestmentSlider* investmentSlider = nullptr;
    // Portfolio.investNotice.
    game::UI_InvestmentNotice* investmentNotice = nullptr;
};

// Registers the pitch card template ("PitchCard"): a world card with CardLogic, a hit area, a
// keyboard Focusable, an Animator and the UICompanyCard face.
void RegisterPitchCardTemplate(engine::Scene& scene);

// The back every card of the game is dealt with, in the design the player chose (an
// ItemCardBack and a "CardBack" child of `size` over everything made before it, so call it
// last). With `turnsOver` the card flips over to its face on the table; otherwise (a card whose
// own flip shows an outcome) the back is lifted off.
void BuildCardBack(engine::Scene& scene, engine::Entity& card, engine::Vec2 size, bool turnsOver);

// Builds the turn cycle's pieces and registers the pitch card template. Call it while the
// scene is being built (inside its construction), after the scene's FocusNavigator and with the
// company template (game::CompanyTemplate::Register) registered before the construction closes:
// a resumed game recreates its rejected companies when GameLogic activates.
//
// canvasRoot: the screen-space canvas root, placed at (0, 0) so that its children are placed in
// reference pixels. Made here: the GameLogic entity (a root, with an AudioSource), the four
// pitch slots and the deal place (world roots), and under canvasRoot the pitch deck panel
// (sort order 20), the investment slider strip and the bin (10), the help panel (25) and the
// investment banner (30). isTutorial sets GameLogic.isTutorialOverride for the guided game.
CorePieces BuildCorePieces(engine::Scene& scene, engine::Entity& canvasRoot,
                           const game::ContentLibrary& library, bool isTutorial = false);

// The firm's growth picture (ROISlider) for a screen that shows it, at `box` (reference pixels,
// relative to parent).
game::ROISlider& BuildGrowthPicture(engine::Scene& scene, engine::Entity& parent, const Box& box);

}  // namespace scenes
