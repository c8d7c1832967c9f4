/*
 * Builds the putting game as one inactive root entity that holds a course in the world and a
 * canvas on the screen. BuildGolfCourse makes the root and its GolfMiniGame first, because the
 * holes, the ball and the give-up button all refer to it. BuildCourse then lays out the drawn
 * turf, the collision outline, the holes and the ball from one set of constants. The ball it
 * returns goes on to BuildGolfScreen, whose reset button calls it. Positions on the course count
 * from its centre, those on the canvas are reference pixels.
 */
#include "scenes/maingame/GolfBuilder.h"

#include <string>
#include <vector>

#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/LineRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/minigames/GolfDragNShoot.h"
#include "game/minigames/GolfHole.h"
#include "game/minigames/GolfMiniGame.h"
#include "game/minigames/GolfPowerLine.h"
#include "game/shell/ScaleCanvas.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/maingame/MainGameLayout.h"

namespace scenes {

namespace {

using Style = SceneStyle;
using engine::Entity;
using engine::Vec2;

// A hole: where its pit sits along the ground and what it pays.
struct HoleDesign {
    float x;
    float groundY;
    float multiplier;
};

// The course, world units from the flotation area's centre: flat turf, a first hole close by,
// a second further on, then a ramp up to a plateau with the two rich holes, the richest
// against the far wall.
constexpr float kGroundY = -3.0f;
// One unit above the flat. The ramp climbs it between x = 3.4 and x = 4.4, so it rises at 45
// degrees.
constexpr float kPlateauY = -2.0f;
// The opening is 0.72 wide, twice the ball's diameter of 0.36.
constexpr float kPitHalfWidth = 0.36f;
constexpr float kPitDepth = 0.45f;
// Kept from left to right, the first two before the ramp and the last two after it, because
// GroundOutline picks them by index. The loops in BuildCourse take whatever is listed, so a fifth
// hole would get a cup, a flag and a trigger but no pit until GroundOutline has it too.
const std::vector<HoleDesign> kHoles{{-2.5f, kGroundY, 1.0f},
                                     {1.5f, kGroundY, 1.5f},
                                     {5.5f, kPlateauY, 3.0f},
                                     {8.3f, kPlateauY, 5.0f}};

struct Course {
    static constexpr Vec2 size = ScreenLayout::worldSize;
    static constexpr float rampStart = 3.4f;
    static constexpr float rampEnd = 4.4f;
    static constexpr float ballRadius = 0.18f;
    // The centre is one radius above the turf, at -3.0 + 0.18 = -2.82, so the ball begins just
    // touching the ground, neither dropping nor overlapping it.
    static constexpr Vec2 ballStart{-7.6f, kGroundY + ballRadius};
    static constexpr Vec2 flagSize{0.6f, 1.2f};
    static constexpr Box flagLabel{{0.3f, 0.35f}, {0.8f, 0.36f}};
    // Measured from the middle of the hole's rim, it reaches from 0.13 to 0.43 below it. A ball on
    // the turf stays above the box, while one at rest on the pit's floor has its centre at -0.45 +
    // 0.18 = -0.27, almost the middle of the box.
    static constexpr Box trigger{{0.0f, -0.28f}, {0.5f, 0.3f}};
    // Takes the turf down to y = -6, past the lower edge of a view 10.8 units high centred on the
    // course, which ends at -5.4.
    static constexpr float turfDepth = 3.0f;
    static constexpr float powerLineWidth = 0.06f;
};

// Reference pixels of the whole screen, except for the result's title and text, which count from
// the centre of the result window they sit in.
struct GolfScreen {
    static constexpr Box bar{{960.0f, 1025.0f}, {ScreenLayout::size.x, 110.0f}};
    static constexpr Box time{{300.0f, bar.centre.y}, {460.0f, 80.0f}};
    static constexpr Box multiplier{{960.0f, bar.centre.y}, {620.0f, 90.0f}};
    static constexpr Box shots{{1620.0f, bar.centre.y}, {460.0f, 80.0f}};
    static constexpr Box help{{960.0f, 150.0f}, {1260.0f, 60.0f}};
    static constexpr Box keys{{960.0f, 100.0f}, {1260.0f, 50.0f}};
    static constexpr Box resetButton{{200.0f, 70.0f}, {300.0f, 84.0f}};
    static constexpr Box loseButton{{1710.0f, 70.0f}, {360.0f, 84.0f}};
    static constexpr Box result{{960.0f, 600.0f}, {1000.0f, 320.0f}};
    static constexpr Box resultTitle{{0.0f, 80.0f}, {900.0f, 80.0f}};
    static constexpr Box resultText{{0.0f, -40.0f}, {900.0f, 140.0f}};
    static constexpr TextStyle figureText = Style::strongHeading.In(Style::onDark);
};

// The ground's outline, left to right, with a pit at every hole.
std::vector<Vec2> GroundOutline() {
    const float half = Course::size.x * 0.5f;
    std::vector<Vec2> points{{-half, kGroundY}};
    // Adds the four corners of a pit, from its left rim round to its right one. The turf between
    // pits needs no points of its own, since the edge joins each point to the next. The first hole
    // gives (-2.86, -3), (-2.86, -3.45), (-2.14, -3.45) and (-2.14, -3).
    auto pit = [&points](const HoleDesign& hole) {
        points.push_back({hole.x - kPitHalfWidth, hole.groundY});
        points.push_back({hole.x - kPitHalfWidth, hole.groundY - kPitDepth});
        points.push_back({hole.x + kPitHalfWidth, hole.groundY - kPitDepth});
        points.push_back({hole.x + kPitHalfWidth, hole.groundY});
    };
    pit(kHoles[0]);
    pit(kHoles[1]);
    // The ramp has to go in between the second and third pits: x must not run backwards, or the
    // edge would fold over itself.
    points.push_back({Course::rampStart, kGroundY});
    points.push_back({Course::rampEnd, kPlateauY});
    pit(kHoles[2]);
    pit(kHoles[3]);
    points.push_back({half, kPlateauY});
    return points;
}

// Everything hangs from one node at the court's centre, so moving that node moves the drawings,
// the colliders and the ball together.
game::GolfDragNShoot& BuildCourse(const SceneKit& kit, Entity& game, game::GolfMiniGame& golf) {
    Entity& course = kit.Node(&game, {.name = "Course", .box = {EventsLayout::courtCentre, {}}});
    // As wide as the camera shows, whatever its aspect.
    kit.Picture(&course, {.name = "CourseBackdrop",
                          .box = {{}, Course::size},
                          .sprite = "game/green",
                          .keepsAspect = false})
        .GetEntity()
        .AddComponent<game::ScaleCanvas>();
    // The turf under the ground line, stepped up at the plateau.
    const float half = Course::size.x * 0.5f;
    kit.Panel(&course, {.name = "Turf",
                        .box = {{0.0f, kGroundY - Course::turfDepth * 0.5f},
                                {Course::size.x, Course::turfDepth}},
                        .style = Style::Flat(Style::fairway)});
    // With a half width of 9.6 the plateau is 5.2 wide and centred at x = 7, and it fills the step
    // from y = -3 up to -2.
    const float plateauWidth = half - Course::rampEnd;
    kit.Panel(&course,
              {.name = "Plateau",
               .box = {{Course::rampEnd + plateauWidth * 0.5f, (kPlateauY + kGroundY) * 0.5f},
                       {plateauWidth, kPlateauY - kGroundY}},
               .style = Style::Flat(Style::fairway)});
    for (const HoleDesign& hole : kHoles) {
        kit.Panel(&course, {.name = "Cup" + std::to_string(static_cast<int>(hole.x * 10)),
                            .box = {{hole.x, hole.groundY - kPitDepth * 0.5f},
                                    {kPitHalfWidth * 2.0f, kPitDepth}},
                            .style = Style::Flat(Style::cup)});
    }

    Entity& ground = kit.Node(&course, {.name = "Ground"});
    ground.SetTag(game::GolfDragNShoot::floorTag);
    auto& edge = ground.AddComponent<engine::EdgeCollider>();
    edge.points = GroundOutline();
    edge.friction = 0.6f;
    edge.restitution = 0.25f;
    auto wall = [&](const std::string& name, Vec2 from, Vec2 to) {
        Entity& e = kit.Node(&course, {.name = name});
        auto& side = e.AddComponent<engine::EdgeCollider>(from, to);
        side.restitution = 0.4f;
    };
    // The walls start where the outline ends, at y = -3 on the left and -2 on the right, and meet
    // the ceiling at half the course's height, which closes the course all round.
    wall("CourseLeftWall", {-half, kGroundY}, {-half, Course::size.y * 0.5f});
    wall("CourseRightWall", {half, kPlateauY}, {half, Course::size.y * 0.5f});
    wall("CourseCeiling", {-half, Course::size.y * 0.5f}, {half, Course::size.y * 0.5f});

    int index = 0;
    for (const HoleDesign& hole : kHoles) {
        const std::string name = "Hole" + std::to_string(index++);
        // Placed at the middle of the rim, so that the flag, raised by half its height, has its
        // foot at turf level, and the trigger's negative y falls inside the pit.
        Entity& holeEntity = kit.Node(&course, {.name = name, .box = {{hole.x, hole.groundY}, {}}});
        Entity& flag =
            kit.Picture(&holeEntity, {.name = name + "Flag",
                                      .box = {{0.05f, Course::flagSize.y * 0.5f}, Course::flagSize},
                                      .sprite = "game/flag"})
                .GetEntity();
        Entity& trigger = kit.Node(&holeEntity, {.name = name + "Trigger", .box = Course::trigger});
        trigger.SetTag(game::GolfHole::tag);
        // A trigger reports the ball without stopping it; a solid box here would fill the pit and
        // hold the ball up near the rim.
        trigger.AddComponent<engine::BoxCollider>(Course::trigger.size).isTrigger = true;
        // The hole keeps plain pointers to the game and to its flag's label, which is made without
        // a text. All of them live under the same root.
        auto& golfHole = trigger.AddComponent<game::GolfHole>();
        golfHole.multiplier = hole.multiplier;
        golfHole.game = &golf;
        // The flag's label sits in a world canvas so it scales with the course.
        Entity& labelLayer = kit.Layer(&flag, {.name = name + "FlagLayer", .isScreenSpace = false});
        golfHole.flagScore = &kit.Text(&labelLayer, {.name = name + "FlagScore",
                                                     .box = Course::flagLabel,
                                                     .style = Style::figure.In(Style::onDark)});
    }

    Entity& line = kit.Node(&course, {.name = "GolfPowerLine"});
    auto& lineRenderer = line.AddComponent<engine::LineRenderer>();
    lineRenderer.width = Course::powerLineWidth;
    lineRenderer.colour = WithAlpha(Style::panel, 0.9f);
    lineRenderer.sortingOrder = 5;
    auto& powerLine = line.AddComponent<game::GolfPowerLine>();
    powerLine.lineRenderer = &lineRenderer;

    const float r = Course::ballRadius;
    const Vec2 ballSize{2.0f * r, 2.0f * r};
    Entity& ballEntity =
        kit.Node(&course, {.name = "GolfBall", .box = {Course::ballStart, ballSize}});
    auto& body = ballEntity.AddComponent<engine::Rigidbody>();
    body.mass = 2.0f;
    body.linearDrag = 0.35f;
    body.angularDrag = 0.5f;
    // The ground and the walls are edges without thickness and the ball is small, so a fast putt
    // needs its path swept between steps, not just its end points tested.
    body.isBullet = true;
    auto& circle = ballEntity.AddComponent<engine::CircleCollider>(r);
    circle.restitution = 0.3f;
    circle.friction = 0.7f;
    kit.Picture(&ballEntity,
                {.name = "GolfBallFace", .box = {{}, ballSize}, .sprite = "game/golfball"});
    ballEntity.AddComponent<engine::AudioSource>();
    // The ball comes first in the focus order, then the give-up button at 1 and the reset button
    // at 2.
    ballEntity.AddComponent<engine::Focusable>().order = 0;
    auto& ball = ballEntity.AddComponent<game::GolfDragNShoot>();
    ball.minPower = {-3.0f, -3.0f};
    ball.maxPower = {3.0f, 3.0f};
    ball.game = &golf;
    ball.powerLine = &powerLine;
    return ball;
}

void BuildGolfScreen(const SceneKit& kit, Entity& game, game::GolfMiniGame& golf,
                     game::GolfDragNShoot& ball) {
    Entity& screen = kit.Layer(&game, {.name = "GolfScreen",
                                       .box = {{}, ScreenLayout::size},
                                       .sortOrder = MainGameLayout::courtScreenLayer});
    kit.Panel(&screen, {.name = "GolfBar",
                        .box = GolfScreen::bar,
                        .style = Style::Flat(WithAlpha(Style::navBar, 0.9f))});
    golf.timeText = &kit.Text(&screen, {.name = "GolfTime",
                                        .box = GolfScreen::time,
                                        .text = "Time: 20s",
                                        .style = GolfScreen::figureText});
    golf.multiplierText = &kit.Text(&screen, {.name = "GolfMultiplier",
                                              .box = GolfScreen::multiplier,
                                              .style = Style::display.Sized(Style::headlineSize)});
    golf.shotsLeft = &kit.Text(
        &screen, {.name = "GolfShots", .box = GolfScreen::shots, .style = GolfScreen::figureText});
    kit.Text(&screen, {.name = "GolfHelp",
                       .box = GolfScreen::help,
                       .text = "Three putts: pull back and let go. Rest the ball in a hole for its "
                               "multiplier; the far holes pay most.",
                       .style = Style::caption.In(Style::onDark)});
    kit.Text(&screen, {.name = "GolfKeys",
                       .box = GolfScreen::keys,
                       .text = "Keys: Space to address the ball, arrows to aim, hold Space for "
                               "power and let go to putt.",
                       .style = Style::caption.In(Style::onDark)});
    engine::Button& reset = kit.Button(&screen, {.name = "GolfResetButton",
                                                 .box = GolfScreen::resetButton,
                                                 .text = "Reset ball",
                                                 .style = Style::secondaryPill,
                                                 .focusOrder = 2});
    engine::Button& lose = kit.Button(&screen, {.name = "GolfGiveUpButton",
                                                .box = GolfScreen::loseButton,
                                                .text = "Take 0.5x",
                                                .style = Style::pill,
                                                .focusOrder = 1});
    // Giving up goes through the game's own GameOver. Capturing golf by reference holds as long as
    // the root does, since the button and the game both belong to it.
    lose.AddListener([&golf] { golf.GameOver(); });
    golf.loseButton = &lose.GetEntity();

    Entity& window = kit.Panel(&screen, {.name = "GolfResult",
                                         .box = GolfScreen::result,
                                         .style = Style::card,
                                         .catchesPointer = true})
                         .GetEntity();
    auto& fade = window.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    fade.duration = 0.25f;
    kit.Text(&window, {.name = "GolfResultTitle",
                       .box = GolfScreen::resultTitle,
                       .text = "Price agreed",
                       .style = Style::strongHeading});
    golf.finalText = &kit.Text(
        &window,
        {.name = "GolfResultText", .box = GolfScreen::resultText, .style = Style::largeBody});
    golf.notifyWindow = &window;
    window.SetActive(false);
    reset.AddListener([&ball] { ball.ResetBall(); });
}

}  // namespace

Entity& BuildGolfCourse(engine::Scene& scene) {
    const SceneKit kit(scene);
    Entity& game = kit.Node(nullptr, {.name = "Crazy Golf"});
    game.AddComponent<engine::AudioSource>();
    auto& golf = game.AddComponent<game::GolfMiniGame>();
    game::GolfDragNShoot& ball = BuildCourse(kit, game, golf);
    BuildGolfScreen(kit, game, golf, ball);
    // Switched off last and at the root, which takes the course and the screen with it.
    game.SetActive(false);
    return game;
}

}  // namespace scenes
