#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class BasketBall;
class HoopShoot;
class IPOManager;
class NoticeManager;
class NotificationCard;
}  // namespace game

namespace scenes {

// What the main game scene gets from the notices and the flotation games.
struct EventsPieces {
    game::NoticeManager* noticeManager = nullptr;
    game::IPOManager* ipoManager = nullptr;
    // The notice panel (hidden until a notice plays) and its card.
    engine::Entity* noticePanel = nullptr;
    game::NotificationCard* noticeCard = nullptr;
    // The hoop-shoot game's root (hidden until a flotation is played) and its ball.
    game::HoopShoot* hoopShoot = nullptr;
    game::BasketBall* ball = nullptr;
};

// Where things sit: world units (1 unit = 100 reference pixels) with the table camera at the
// origin, and the court far below it, out of sight of the table.
struct EventsLayout {
    static constexpr engine::Vec2 cardPlace{1.0f, 0.3f};
    static constexpr engine::Vec2 cardSize{8.0f, 5.0f};
    static constexpr engine::Vec2 courtCentre{0.0f, -60.0f};
    // From the court centre; the ball starts at rest on the floor.
    static constexpr float floorY = -3.4f;
    static constexpr float ballRadius = 0.35f;
    static constexpr engine::Vec2 ballStart{-6.5f, floorY + ballRadius};
};

// Builds, as roots of the scene:
// - "NoticeManager" (with its AudioSource) and "IPOManager";
// - "NoticePanel", a world-space panel (canvas sort order 50) over the table with the notice
//   card (hit area sorting order 60) and its title, two lines and three portraits;
// - "CamPosTable" at the main camera's place when there is one (else the origin) and
//   "CamPosCourt" over the court;
// - "IPOScreens", a screen canvas (sort order 80, over everything) with the two transition
//   screens;
// - "Hoop Shoot", the hoop-shoot game (inactive): its court in the world under the court
//   camera place and its read-outs and buttons on a screen canvas (sort order 60).
// The IPO host's list of games holds the hoop shoot and an empty place for the golf course,
// which this build does not have: a draw of golf plays the hoop shoot.
//
// Call it while the scene is being built (inside its construction), after the main camera and
// the FocusNavigator exist. Then set on the returned IPO host the table's screen widgets
// (`UICanvas`, hidden while a game runs) and the main panels (`gameScreens`, element 0 shown
// again on the way back), which belong to the scene's own layout.
EventsPieces BuildEventsPieces(engine::Scene& scene);

}  // namespace scenes
