#pragma once

#include "engine/core/Vec2.h"
#include "scenes/common/SceneLayout.h"

namespace scenes {

// Where the table sits in the world: world units (camera of orthographic size 5.4 centred on
// the origin, 1 unit = 100 reference pixels). The navigation bar takes the left 200 pixels, so
// the table is centred at x = 1 (1060 px).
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
    // The felt under the slots reaches this far past the cards.
    static constexpr engine::Vec2 matMargin{0.4f, 0.6f};
    static constexpr float matRadius = 0.3f;
};

// Where the notices and the flotation's court sit in the world: world units with the table
// camera at the origin, and the court far below it, out of sight of the table.
struct EventsLayout {
    static constexpr engine::Vec2 cardPlace{1.0f, 0.3f};
    static constexpr engine::Vec2 cardSize{8.0f, 5.0f};
    // The line under the notice card that says how to put it away.
    static constexpr Box noticeHint{{cardPlace.x, cardPlace.y - 3.2f}, {9.0f, 0.6f}};
    static constexpr engine::Vec2 courtCentre{0.0f, -60.0f};
    // From the court centre; the ball starts at rest on the floor.
    static constexpr float floorY = -3.4f;
    static constexpr float ballRadius = 0.35f;
    static constexpr engine::Vec2 ballStart{-6.5f, floorY + ballRadius};
};

// The main game's panels on the screen, in reference pixels of the 1920 x 1080 layout (origin
// in the lower-left corner). Each panel lays out its own insides around its centre; moving or
// resizing a panel is changing its box here.
struct MainGameLayout {
    // The firm's figures along the top, right to left from the top-right corner, and the red
    // badge left of them while a company is failing.
    static constexpr float readoutGap = 10.0f;
    static constexpr Box turnsReadout{{1800.0f, ScreenLayout::topRowY}, {200.0f, 76.0f}};
    static constexpr Box cashReadout = turnsReadout.NextLeft({340.0f, 76.0f}, readoutGap);
    static constexpr Box valueReadout = cashReadout.NextLeft({340.0f, 76.0f}, readoutGap);
    static constexpr Box failFlag = valueReadout.NextLeft({200.0f, 76.0f}, readoutGap);

    // Under the read-outs, clear of the level-up panel on the right.
    static constexpr Box investmentBanner{{880.0f, 905.0f}, {840.0f, 90.0f}};
    static constexpr Box levelUpPanel{{1660.0f, 800.0f}, {440.0f, 320.0f}};

    // Over the top of the table while a card is held: the slider on the way up, the bin on
    // the way down.
    static constexpr Box sliderStrip{{1060.0f, 975.0f}, {1120.0f, 170.0f}};
    static constexpr Box binStrip{{1060.0f, 975.0f}, {640.0f, 150.0f}};

    static constexpr Box pitchDeck{{1060.0f, 520.0f}, {1500.0f, 880.0f}};
    static constexpr Box helpPanel{{1060.0f, 540.0f}, {1100.0f, 640.0f}};
    // In the table's bottom right corner, right of the last pitch slot.
    static constexpr Box helpButton{{1860.0f, 70.0f}, {80.0f, 80.0f}};

    // The screens of the navigation bar.
    static constexpr Box marketTable{{1060.0f, 500.0f}, {1640.0f, 900.0f}};
    static constexpr Box firmPanel{{1060.0f, 500.0f}, {1400.0f, 820.0f}};
    // The Firm tab: the two tables of the portfolio and the firm's growth beside them.
    static constexpr Box portfolioPanel{{1060.0f, 488.0f}, {1690.0f, 950.0f}};
    // The panels of the portfolio's companies: the deck view, the follow-on round, the boosts
    // and the exit gauge over it.
    static constexpr Box companyDeck{{1060.0f, 520.0f}, {1500.0f, 880.0f}};
    static constexpr Box followOnPanel{{1060.0f, 520.0f}, {940.0f, 560.0f}};
    static constexpr Box boostPanel{{1060.0f, 520.0f}, {1100.0f, 600.0f}};
    static constexpr Box boostBanner{{1060.0f, 900.0f}, {1200.0f, 170.0f}};
    static constexpr Box exitGaugePanel{{1060.0f, 520.0f}, {1000.0f, 860.0f}};
    // The gauntlet's board: the meters along the top, the count and the value under them.
    static constexpr Box gauntletBoard{{1060.0f, 880.0f}, {1600.0f, 300.0f}};
    static constexpr Box gauntletLoading{{1060.0f, 540.0f}, {1100.0f, 640.0f}};

    // The full-screen pages: the newspaper, the end screen and the statistics.
    static constexpr engine::Vec2 pageCentre = ScreenLayout::table.centre;
    static constexpr engine::Vec2 frontPageSize{780.0f, 1040.0f};
    static constexpr engine::Vec2 scoreSheetSize{1200.0f, 960.0f};
    static constexpr engine::Vec2 statsSheetSize{1000.0f, 940.0f};

    // The order the screen canvases are drawn in, bottom to top (the notice panel is a world
    // canvas at noticeLayer over the table).
    static constexpr int helpButtonLayer = 5;
    static constexpr int screensLayer = 5;
    static constexpr int gauntletBoardLayer = 6;
    static constexpr int heldCardLayer = 10;
    static constexpr int deckLayer = 20;
    static constexpr int helpLayer = 25;
    static constexpr int bannerLayer = 30;
    static constexpr int navBarLayer = 35;
    // Over the navigation bar, so that no tab changes under them.
    static constexpr int companyPanelsLayer = 37;
    static constexpr int exitGaugeLayer = 38;
    static constexpr int gauntletLoadingLayer = 45;
    static constexpr int pagesLayer = 40;
    static constexpr int noticeLayer = 50;
    static constexpr int courtScreenLayer = 60;
    static constexpr int flotationScreensLayer = 80;
};

}  // namespace scenes
