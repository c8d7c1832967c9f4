#pragma once

#include "engine/core/Vec2.h"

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

// Where the table sits: world units (camera of orthographic size 5.4 centred on the origin,
// 1 unit = 100 reference pixels) and reference pixels (1920x1080, y up, origin bottom-left).
// The navigation bar takes the left 200 pixels, so the table is centred at x = 1 (1060 px).
struct CoreLayout {
    static constexpr float tableCentreX = 1.0f;
    static constexpr float slotY = -1.7f;
    static constexpr float slotSpacing = 3.75f;
    static constexpr int slotCount = 4;
    static constexpr engine::Vec2 cardSize{3.2f, 4.62f};
    static constexpr engine::Vec2 dealPlace{11.5f, 0.0f};
    // The slider's track: a card held at the zone's floor buys 1 % of the round, at the top
    // all of it.
    static constexpr engine::Vec2 trackBottom{tableCentreX, slotY + 2.0f};
    static constexpr engine::Vec2 trackTop{tableCentreX, slotY + 4.2f};
    static constexpr float tableCentrePx = 1060.0f;
};

// Registers the pitch card template ("PitchCard"): a world card with CardLogic, a hit area, a
// keyboard Focusable, an Animator and the UICompanyCard face.
void RegisterPitchCardTemplate(engine::Scene& scene);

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

// The firm's growth picture (ROISlider) for a screen that shows it, centred at `place`
// (reference pixels, relative to parent).
game::ROISlider& BuildGrowthPicture(engine::Scene& scene, engine::Entity& parent,
                                    engine::Vec2 place, engine::Vec2 size);

}  // namespace scenes
