#pragma once

#include <vector>

#include "scenes/maingame/MainGameLayout.h"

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
// The IPO host's list of games holds the hoop shoot and an empty place for the golf course, which
// the main game's scene fills with its own (GolfBuilder); until then a draw of golf plays the
// hoop shoot.
//
// Call it while the scene is being built (inside its construction), after the main camera and
// the FocusNavigator exist. Then set on the returned IPO host the table's screen widgets
// (`UICanvas`, hidden while a game runs) and the main panels (`gameScreens`, element 0 shown
// again on the way back), which belong to the scene's own layout.
EventsPieces BuildEventsPieces(engine::Scene& scene);

}  // namespace scenes
