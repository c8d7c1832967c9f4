#include "scenes/maingame/EventsBuilder.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/input/HitArea.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/LineRenderer.h"
#include "engine/physics/ParticleBurst.h"
#include "engine/physics/Rigidbody.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/events/NoticeManager.h"
#include "game/events/NotificationCard.h"
#include "game/minigames/BasketBall.h"
#include "game/minigames/BasketHoop.h"
#include "game/minigames/GolfPowerLine.h"
#include "game/minigames/HoopShoot.h"
#include "game/minigames/IPOManager.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"

namespace scenes {

namespace {

using engine::Colour;
using engine::Vec2;
using Kit = SceneKit;
using Style = SceneStyle;

constexpr Colour kGymWall = Colour::Rgb(0x2E, 0x3A, 0x5C);
constexpr Colour kGymWallLight = Colour::Rgb(0x3A, 0x4A, 0x72);
constexpr Colour kWood = Colour::Rgb(0xC8, 0x8A, 0x4E);
constexpr Colour kWoodDark = Colour::Rgb(0xA0, 0x68, 0x36);
constexpr Colour kBall = Colour::Rgb(0xE8, 0x6A, 0x1E);
constexpr Colour kRim = Colour::Rgb(0xE0, 0x46, 0x2E);
constexpr Colour kBoard = Colour::Rgb(0xF4, 0xF4, 0xF0);
constexpr Colour kNet = Colour::Rgb(0xFF, 0xFF, 0xFF, 0.55f);

constexpr float kHeading = 44.0f;
constexpr float kTitle = 72.0f;

// Rival firms a company takes outside money from; a notice adds " Capstake".
const std::vector<std::string> kRivalFirms{
    "Hoxton Unicorn", "Mayfair Moonshot", "Old Street Angel",  "Canary Compound", "Dalston Disrupt",
    "Peckham Pivot",  "Bermondsey Bets",  "Clerkenwell Scale", "Soho Synergy",    "Thames Runway",
};

// The hoop's places, from the court centre: all in reach from the ball's corner, none where the
// read-outs sit.
const std::vector<Vec2> kHoopPlaces{{5.0f, 0.6f},  {6.6f, 2.0f}, {3.6f, 1.6f},
                                    {7.0f, -0.4f}, {4.6f, 2.8f}, {2.4f, 0.2f}};

engine::AnimatorMotion& Fade(engine::Entity& e, float duration) {
    auto& motion = e.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    motion.duration = duration;
    return motion;
}

void BuildNoticePanel(engine::Scene& scene, game::NoticeManager& notices, EventsPieces& out) {
    engine::Entity& panel = Kit::Node(scene, nullptr, "NoticePanel", {});
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.isScreenSpace = false;
    canvas.sortOrder = 50;
    Fade(panel, 0.25f);
    // Dims the table and keeps the pointer off the cards under it.
    Kit::Panel(scene, &panel, "NoticeBackdrop", {}, {40.0f, 24.0f}, Colour::Rgb(20, 12, 16, 0.55f),
               0.0f);
    Kit::Text(scene, &panel, "NoticeHint",
              {EventsLayout::cardPlace.x, EventsLayout::cardPlace.y - 3.2f}, {9.0f, 0.6f},
              "Swipe the card away to carry on", Style::captionSize, Style::onDark);

    engine::Entity& card =
        Kit::Node(scene, &panel, "NoticeCard", EventsLayout::cardPlace, EventsLayout::cardSize);
    // The hit area comes first so that the pointer finds the card by its sorting order.
    card.AddComponent<engine::HitArea>().sortingOrder = 60;
    Kit::Panel(scene, &card, "NoticeCardEdge", {0.0f, -0.06f}, EventsLayout::cardSize,
               Style::panelEdge, 0.3f)
        .raycastTarget = false;
    Kit::Panel(scene, &card, "NoticeCardFace", {0.0f, 0.04f},
               EventsLayout::cardSize - Vec2{0.08f, 0.1f}, Style::panel, 0.28f)
        .raycastTarget = false;
    card.AddComponent<engine::Animator>();
    auto& pop = card.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Pulse);
    pop.pulseOn = {game::NotificationCard::openState};
    pop.pulseScale = 1.06f;
    pop.duration = 0.25f;
    card.AddComponent<engine::Focusable>().order = 0;
    auto& noticeCard = card.AddComponent<game::NotificationCard>();
    noticeCard.startPos = EventsLayout::cardPlace;

    engine::Entity& team = Kit::Node(scene, &card, "TeamImages", {0.0f, 1.45f}, {5.0f, 1.4f});
    const char* roles[] = {"CEO", "CSO", "COO"};
    engine::Image* portraits[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Vec2 place{-1.7f + 1.7f * static_cast<float>(i), 0.0f};
        Kit::Panel(scene, &team, std::string(roles[i]) + "Ring", place, {1.4f, 1.4f}, Style::gold,
                   0.7f)
            .raycastTarget = false;
        auto& portrait =
            Kit::Node(scene, &team, std::string(roles[i]) + "Portrait", place, {1.28f, 1.28f})
                .AddComponent<engine::Image>();
        portrait.preserveAspect = true;
        portrait.raycastTarget = false;
        // Round even before a team's faces arrive.
        portrait.cornerRadius = 0.64f;
        portraits[i] = &portrait;
    }

    notices.exitNotice = &panel;
    notices.exitHeader = &Kit::Text(scene, &card, "NoticeTitle", {0.0f, 0.3f}, {7.4f, 0.7f}, "",
                                    kHeading, Style::ink, true);
    notices.companyStatement = &Kit::Text(scene, &card, "NoticeFirstLine", {0.0f, -0.65f},
                                          {7.2f, 1.1f}, "", Style::largeBodySize, Style::ink);
    notices.returnStatement = &Kit::Text(scene, &card, "NoticeSecondLine", {0.0f, -1.75f},
                                         {7.2f, 0.9f}, "", Style::largeBodySize, Style::inkSoft);
    notices.teamImages = &team;
    notices.ceoImage = portraits[0];
    notices.csoImage = portraits[1];
    notices.cooImage = portraits[2];
    panel.SetActive(false);

    out.noticePanel = &panel;
    out.noticeCard = &noticeCard;
}

engine::Entity& BuildTransitionScreen(engine::Scene& scene, engine::Entity& root,
                                      const std::string& name, const std::string& title,
                                      const std::string& line, engine::Label** titleLabel) {
    engine::Entity& screen =
        Kit::Panel(scene, &root, name, {960.0f, 540.0f}, {1920.0f, 1080.0f}, Style::panelDark, 0.0f)
            .GetEntity();
    Fade(screen, 0.3f);
    Kit::Panel(scene, &screen, name + "Stripe", {0.0f, 40.0f}, {1920.0f, 260.0f}, kGymWall, 0.0f);
    engine::Label& big = Kit::Text(scene, &screen, name + "Title", {0.0f, 70.0f}, {1600.0f, 120.0f},
                                   title, kTitle, Style::gold, true);
    Kit::Text(scene, &screen, name + "Line", {0.0f, -50.0f}, {1500.0f, 80.0f}, line,
              Style::largeBodySize, Style::onDark);
    if (titleLabel) {
        *titleLabel = &big;
    }
    return screen;
}

void BuildHoopCourt(engine::Scene& scene, engine::Entity& game, game::HoopShoot& hoopShoot,
                    EventsPieces& out) {
    engine::Entity& court = Kit::Node(scene, &game, "Court", EventsLayout::courtCentre);
    const float floorY = EventsLayout::floorY;
    Kit::Panel(scene, &court, "CourtWall", {}, {19.2f, 10.8f}, kGymWall, 0.0f).raycastTarget =
        false;
    Kit::Panel(scene, &court, "CourtHalfLine", {0.0f, 0.0f}, {0.08f, 10.8f}, kGymWallLight, 0.0f)
        .raycastTarget = false;
    Kit::Panel(scene, &court, "CourtFloor", {0.0f, floorY - 1.0f}, {19.2f, 2.0f}, kWood, 0.0f)
        .raycastTarget = false;
    Kit::Panel(scene, &court, "CourtFloorLine", {0.0f, floorY - 0.04f}, {19.2f, 0.08f}, kWoodDark,
               0.0f)
        .raycastTarget = false;

    // The floor, the two side walls and the ceiling keep the ball in view and make it bounce.
    auto wall = [&](const std::string& name, Vec2 from, Vec2 to) {
        engine::Entity& e = Kit::Node(scene, &court, name, {});
        e.SetTag(game::BasketBall::wallTag);
        auto& edge = e.AddComponent<engine::EdgeCollider>(from, to);
        edge.restitution = 0.55f;
        edge.friction = 0.5f;
    };
    wall("CourtFloorEdge", {-9.6f, floorY}, {9.6f, floorY});
    wall("CourtLeftWall", {-9.6f, floorY}, {-9.6f, 5.4f});
    wall("CourtRightWall", {9.6f, floorY}, {9.6f, 5.4f});
    wall("CourtCeiling", {-9.6f, 5.4f}, {9.6f, 5.4f});

    // The hoop: a backboard on the far side, a rim of two small posts, and the trigger area
    // under the rim that scores a basket.
    std::vector<Vec2> places;
    places.reserve(kHoopPlaces.size());
    for (Vec2 p : kHoopPlaces) {
        places.push_back(EventsLayout::courtCentre + p);
    }
    engine::Entity& hoop = Kit::Node(scene, &court, "Hoop", kHoopPlaces.front());
    engine::Entity& board = Kit::Node(scene, &hoop, "Backboard", {0.95f, 0.55f}, {0.18f, 1.9f});
    board.SetTag(game::BasketBall::wallTag);
    board.AddComponent<engine::BoxCollider>(Vec2{0.18f, 1.9f}).restitution = 0.4f;
    Kit::Panel(scene, &board, "BackboardFace", {}, {0.18f, 1.9f}, kBoard, 0.04f).raycastTarget =
        false;
    for (float x : {-0.62f, 0.62f}) {
        engine::Entity& post =
            Kit::Node(scene, &hoop, x < 0.0f ? "RimFront" : "RimBack", {x, 0.0f}, {0.16f, 0.16f});
        post.SetTag(game::BasketBall::wallTag);
        post.AddComponent<engine::CircleCollider>(0.08f).restitution = 0.35f;
    }
    Kit::Panel(scene, &hoop, "RimBar", {0.0f, 0.0f}, {1.4f, 0.12f}, kRim, 0.06f).raycastTarget =
        false;
    Kit::Panel(scene, &hoop, "Net", {0.0f, -0.45f}, {1.1f, 0.8f}, kNet, 0.2f).raycastTarget = false;
    engine::Entity& fx = Kit::Node(scene, &hoop, "HoopFX", {0.0f, -0.2f});
    auto& burst = fx.AddComponent<engine::ParticleBurst>();
    burst.size = 0.12f;
    engine::Entity& net = Kit::Node(scene, &hoop, "HoopTrigger", {0.0f, -0.3f});
    auto& trigger = net.AddComponent<engine::BoxCollider>(Vec2{0.9f, 0.3f});
    trigger.isTrigger = true;
    auto& basket = net.AddComponent<game::BasketHoop>();
    basket.hoopFX = &fx;

    engine::Entity& line = Kit::Node(scene, &court, "PowerLine", {});
    auto& lineRenderer = line.AddComponent<engine::LineRenderer>();
    lineRenderer.width = 0.07f;
    lineRenderer.colour = Colour::Rgb(255, 246, 234, 0.85f);
    lineRenderer.sortingOrder = 5;
    line.AddComponent<game::GolfPowerLine>().lineRenderer = &lineRenderer;

    const float r = EventsLayout::ballRadius;
    engine::Entity& ballEntity =
        Kit::Node(scene, &court, "Ball", EventsLayout::ballStart, {2.0f * r, 2.0f * r});
    auto& body = ballEntity.AddComponent<engine::Rigidbody>();
    body.mass = 2.0f;
    body.linearDrag = 0.1f;
    body.angularDrag = 0.5f;
    body.isBullet = true;
    auto& circle = ballEntity.AddComponent<engine::CircleCollider>(r);
    circle.restitution = 0.6f;
    circle.friction = 0.6f;
    Kit::Panel(scene, &ballEntity, "BallFace", {}, {2.0f * r, 2.0f * r}, kBall, r).raycastTarget =
        false;
    Kit::Panel(scene, &ballEntity, "BallSeam", {}, {2.0f * r, 0.05f}, Style::onButton, 0.02f)
        .raycastTarget = false;
    ballEntity.AddComponent<engine::AudioSource>();
    ballEntity.AddComponent<engine::Focusable>().order = 0;
    auto& ball = ballEntity.AddComponent<game::BasketBall>();
    ball.minPower = {-3.0f, -3.0f};
    ball.maxPower = {3.0f, 3.0f};
    ball.keyStep = 0.5f;
    ball.game = &hoopShoot;
    ball.powerLine = line.GetComponent<game::GolfPowerLine>();

    hoopShoot.hoopPositions = places;
    hoopShoot.hoop = &hoop;
    hoopShoot.hoopPos = places.front();
    hoopShoot.preHoop = 0;
    out.ball = &ball;
}

void BuildHoopScreen(engine::Scene& scene, engine::Entity& game, game::HoopShoot& hoopShoot,
                     game::BasketBall& ball) {
    engine::Entity& screen =
        Kit::Layer(scene, &game, "HoopShootScreen", {}, {1920.0f, 1080.0f}, 60);
    Kit::Panel(scene, &screen, "HoopBar", {960.0f, 1025.0f}, {1920.0f, 110.0f},
               Colour::Rgb(0x2F, 0x22, 0x2B, 0.9f), 0.0f)
        .raycastTarget = false;
    hoopShoot.timeText = &Kit::Text(scene, &screen, "HoopTime", {300.0f, 1025.0f}, {460.0f, 80.0f},
                                    "Time: 20s", kHeading, Style::onDark, true);
    hoopShoot.multiplierText = &Kit::Text(scene, &screen, "HoopMultiplier", {960.0f, 1025.0f},
                                          {420.0f, 90.0f}, "0.5x", 60.0f, Style::gold, true);
    hoopShoot.dunksText = &Kit::Text(scene, &screen, "HoopDunks", {1620.0f, 1025.0f},
                                     {460.0f, 80.0f}, "Dunks: 0", kHeading, Style::onDark, true);
    Kit::Text(scene, &screen, "HoopHelp", {960.0f, 150.0f}, {1300.0f, 60.0f},
              "Pull back from anywhere and let go to shoot. Every basket raises the price.",
              Style::captionSize, Style::onDark);
    Kit::Text(scene, &screen, "HoopKeys", {960.0f, 100.0f}, {1300.0f, 50.0f},
              "Keys: Space to aim, arrows to aim higher or further, Space to shoot.",
              Style::captionSize, Style::panelEdge);

    engine::Button& reset =
        Kit::MakePillButton(scene, &screen, "ResetBallButton", {200.0f, 70.0f}, {300.0f, 84.0f},
                            "Reset ball", Style::buttonSecondary, 2);
    reset.AddListener([&ball] { ball.ResetBall(); });
    engine::Button& done = Kit::MakePillButton(scene, &screen, "TakePriceButton", {1710.0f, 70.0f},
                                               {360.0f, 84.0f}, "Take the price", Style::button, 1);
    done.AddListener([&hoopShoot] { hoopShoot.GameOver(); });

    engine::Entity& window = Kit::Panel(scene, &screen, "HoopResult", {960.0f, 560.0f},
                                        {1000.0f, 320.0f}, Style::panel, Style::radius)
                                 .GetEntity();
    Fade(window, 0.25f);
    Kit::Text(scene, &window, "HoopResultTitle", {0.0f, 80.0f}, {900.0f, 80.0f}, "Price agreed",
              kHeading, Style::ink, true);
    hoopShoot.finalText = &Kit::Text(scene, &window, "HoopResultText", {0.0f, -40.0f},
                                     {900.0f, 140.0f}, "", Style::largeBodySize, Style::ink);
    hoopShoot.notifyWindow = &window;
    window.SetActive(false);
}

}  // namespace

EventsPieces BuildEventsPieces(engine::Scene& scene) {
    EventsPieces out;

    engine::Entity& noticeEntity = Kit::Node(scene, nullptr, "NoticeManager", {});
    noticeEntity.AddComponent<engine::AudioSource>();
    auto& notices = noticeEntity.AddComponent<game::NoticeManager>();
    notices.otherfirms = kRivalFirms;
    out.noticeManager = &notices;
    BuildNoticePanel(scene, notices, out);

    engine::Entity& ipoEntity = Kit::Node(scene, nullptr, "IPOManager", {});
    auto& ipo = ipoEntity.AddComponent<game::IPOManager>();
    out.ipoManager = &ipo;

    const engine::Camera* camera = engine::PointerDispatcher::MainCamera(scene);
    const Vec2 tablePlace = camera ? camera->GetEntity().Position() : Vec2{};
    ipo.camPos = {&Kit::Node(scene, nullptr, "CamPosTable", tablePlace),
                  &Kit::Node(scene, nullptr, "CamPosCourt", EventsLayout::courtCentre)};

    engine::Entity& screens = Kit::Layer(scene, nullptr, "IPOScreens", {}, {1920.0f, 1080.0f}, 80);
    engine::Label* selected = nullptr;
    ipo.tranScreen = {
        &BuildTransitionScreen(scene, screens, "IntroScreen", "",
                               "Flotation day: the better you play, the higher the price.",
                               &selected),
        &BuildTransitionScreen(scene, screens, "ReturnScreen", "The bell rings",
                               "Back to the table to see what the market paid.", nullptr)};
    ipo.gameSelectedText = selected;

    engine::Entity& game = Kit::Node(scene, nullptr, "Hoop Shoot", {});
    game.AddComponent<engine::AudioSource>();
    auto& hoopShoot = game.AddComponent<game::HoopShoot>();
    out.hoopShoot = &hoopShoot;
    BuildHoopCourt(scene, game, hoopShoot, out);
    BuildHoopScreen(scene, game, hoopShoot, *out.ball);
    game.SetActive(false);
    ipo.miniGames = {&game, nullptr};

    return out;
}

}  // namespace scenes
