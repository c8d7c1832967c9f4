/*
 * Builds the notice panel and the hoop-shoot flotation game as scene entities, then wires the
 * components that run them to one another. BuildEventsPieces is the entry: it makes each manager
 * first and hands it to a helper, which builds the visible parts and stores their addresses in the
 * manager's fields. EventsPieces carries the results out and also passes the ball from the court's
 * step to the screen's step, so those two run in that order. The constant structs hold the
 * measurements, so most changes of place or size need no change to the building code. All links
 * are plain pointers to scene objects, and nothing here frees them.
 */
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
#include "scenes/maingame/MainGameLayout.h"

namespace scenes {

namespace {

using engine::Vec2;
using Style = SceneStyle;
using Layout = MainGameLayout;

// Rival firms a company takes outside money from; a notice adds " Capstake".
const std::vector<std::string> kRivalFirms{
    "Hoxton Unicorn", "Mayfair Moonshot", "Old Street Angel",  "Canary Compound", "Dalston Disrupt",
    "Peckham Pivot",  "Bermondsey Bets",  "Clerkenwell Scale", "Soho Synergy",    "Thames Runway",
};

// The hoop's places, from the court centre: all in reach from the ball's corner, none where the
// read-outs sit.
const std::vector<Vec2> kHoopPlaces{{5.0f, 0.6f},  {6.6f, 2.0f}, {3.6f, 1.6f},
                                    {7.0f, -0.4f}, {4.6f, 2.8f}, {2.4f, 0.2f}};

// The notice card, world units from its centre: a pale face on a darker edge, the team in gold
// rings along the top, then the title and two lines.
struct NoticeCard {
    // Large enough to cover the table under any camera the game uses.
    static constexpr Vec2 backdropSize{40.0f, 24.0f};
    // The edge lies 0.1 lower than the face and is slightly larger. It spans y -2.56 to 2.44 and
    // the face -2.41 to 2.49, so 0.15 of dark shows along the bottom, 0.04 on each side and none
    // on top, which makes the card look raised.
    static constexpr Box edge{{0.0f, -0.06f}, EventsLayout::cardSize};
    static constexpr Box face{{0.0f, 0.04f}, EventsLayout::cardSize - Vec2{0.08f, 0.1f}};
    static constexpr float edgeRadius = 0.3f;
    static constexpr float faceRadius = 0.28f;
    // The rows are stacked without overlap: the team fills y 0.75 to 2.15, the title -0.05 to
    // 0.65, the first line -1.2 to -0.1 and the second -2.2 to -1.3. Making one taller means
    // moving its neighbours.
    static constexpr Box team{{0.0f, 1.45f}, {5.0f, 1.4f}};
    // Centre to centre. With rings 1.4 wide this leaves gaps of 0.3, and the three rings span 4.8
    // of the team box's 5.0.
    static constexpr float officerSpacing = 1.7f;
    static constexpr Vec2 ringSize{1.4f, 1.4f};
    // Smaller than the ring by 0.12, so a gold rim 0.06 wide shows all round.
    static constexpr Vec2 portraitSize{1.28f, 1.28f};
    static constexpr Box title{{0.0f, 0.3f}, {7.4f, 0.7f}};
    static constexpr Box firstLine{{0.0f, -0.65f}, {7.2f, 1.1f}};
    static constexpr Box secondLine{{0.0f, -1.75f}, {7.2f, 0.9f}};
};

// A transition screen, from the screen's centre: a band across the middle with the title.
struct Transition {
    // The stripe covers y -90 to 170 from the centre. The title (10 to 130) and the line (-90 to
    // -10) both fall inside it, the line's box ending exactly on the stripe's lower edge.
    static constexpr Box stripe{{0.0f, 40.0f}, {ScreenLayout::size.x, 260.0f}};
    static constexpr Box title{{0.0f, 70.0f}, {1600.0f, 120.0f}};
    static constexpr Box line{{0.0f, -50.0f}, {1500.0f, 80.0f}};
};

// The court, world units from its centre: a wall the size of the view, a wooden floor under
// floorY, and the hoop (from its rim's centre) with a backboard behind it.
struct Court {
    static constexpr Vec2 size = ScreenLayout::worldSize;
    static constexpr float halfLineWidth = 0.08f;
    // Measured down from floorY: with the floor at -3.4 the wood reaches -5.4, the bottom edge of
    // a view of orthographic size 5.4.
    static constexpr float floorDepth = 2.0f;
    static constexpr float floorLineWidth = 0.08f;
    // The board's near face is at x 0.86 and the back post ends at 0.70. The gap of 0.16 is far
    // less than the ball's 0.7 width, so the ball cannot drop between rim and board.
    static constexpr Box backboard{{0.95f, 0.55f}, {0.18f, 1.9f}};
    static constexpr float backboardRadius = 0.04f;
    // The posts leave an opening of 2 * (0.62 - 0.08) = 1.08 for a ball 0.7 wide. A larger ball or
    // thicker posts make baskets harder, and past that width impossible.
    static constexpr float rimPostX = 0.62f;
    static constexpr float rimPostRadius = 0.08f;
    // Half its width is 0.7, which is also where the posts end (0.62 + 0.08), so the drawn rim
    // matches what the ball can hit at the sides.
    static constexpr Box rimBar{{}, {1.4f, 0.12f}};
    static constexpr Box net{{0.0f, -0.45f}, {1.1f, 0.8f}};
    static constexpr float netRadius = 0.2f;
    static constexpr Vec2 burstPlace{0.0f, -0.2f};
    static constexpr float burstSize = 0.12f;
    // The trigger spans y -0.45 to -0.15, wholly below the posts, whose undersides are at -0.08,
    // and it is narrower than the opening between them.
    static constexpr Box basket{{0.0f, -0.3f}, {0.9f, 0.3f}};
    static constexpr float powerLineWidth = 0.07f;
    static constexpr float ballSeamWidth = 0.05f;
    static constexpr float ballSeamRadius = 0.02f;
};

// The hoop shoot's screen: the figures in a bar along the top, the help along the bottom,
// the two buttons in the bottom corners and the result in the middle.
struct HoopScreen {
    // These boxes are measured from the screen's lower-left corner. The bar spans y 970 to 1080,
    // flush with the top, and the three figures take their height from its centre, so they follow
    // when it moves.
    static constexpr Box bar{{960.0f, 1025.0f}, {ScreenLayout::size.x, 110.0f}};
    static constexpr Box time{{300.0f, bar.centre.y}, {460.0f, 80.0f}};
    static constexpr Box multiplier{{960.0f, bar.centre.y}, {420.0f, 90.0f}};
    static constexpr Box dunks{{1620.0f, bar.centre.y}, {460.0f, 80.0f}};
    static constexpr Box help{{960.0f, 150.0f}, {1300.0f, 60.0f}};
    static constexpr Box keys{{960.0f, 100.0f}, {1300.0f, 50.0f}};
    static constexpr Box resetButton{{200.0f, 70.0f}, {300.0f, 84.0f}};
    static constexpr Box priceButton{{1710.0f, 70.0f}, {360.0f, 84.0f}};
    static constexpr Box result{{960.0f, 560.0f}, {1000.0f, 320.0f}};
    // This box and the next are measured from the result window's centre, not from the screen's
    // corner, because their labels are children of the window.
    static constexpr Box resultTitle{{0.0f, 80.0f}, {900.0f, 80.0f}};
    static constexpr Box resultText{{0.0f, -40.0f}, {900.0f, 140.0f}};
    static constexpr TextStyle figureText = Style::strongHeading.In(Style::onDark);
    static constexpr TextStyle multiplierText = Style::display.Sized(Style::scoreSize);
};

// Returns the motion so that a caller can adjust it further; the duration is in the motion's own
// units and is the only setting changed here.
engine::AnimatorMotion& Fade(engine::Entity& e, float duration) {
    auto& motion = e.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    motion.duration = duration;
    return motion;
}

// Builds the panel from back to front, backdrop, hint and card, then gives the manager the labels
// and portraits it fills in for each notice. The title and the two lines get no text here.
void BuildNoticePanel(engine::Scene& scene, game::NoticeManager& notices, EventsPieces& out) {
    const SceneKit kit(scene);
    // A null parent makes the panel a root of the scene. It is a world-space canvas, so its boxes
    // are in world units.
    engine::Entity& panel = kit.Layer(
        nullptr, {.name = "NoticePanel", .sortOrder = Layout::noticeLayer, .isScreenSpace = false});
    Fade(panel, 0.25f);
    // Dims the table and keeps the pointer off the cards under it.
    kit.Panel(&panel, {.name = "NoticeBackdrop",
                       .box = {{}, NoticeCard::backdropSize},
                       .style = Style::Flat(Style::noticeDim),
                       .catchesPointer = true});
    kit.Text(&panel, {.name = "NoticeHint",
                      .box = EventsLayout::noticeHint,
                      .text = "Swipe the card away to carry on",
                      .style = Style::caption.In(Style::onDark)});

    engine::Entity& card = kit.Node(
        &panel, {.name = "NoticeCard", .box = {EventsLayout::cardPlace, EventsLayout::cardSize}});
    // The hit area comes first so that the pointer finds the card by its sorting order.
    card.AddComponent<engine::HitArea>().sortingOrder = 60;
    // Edge and face are children of the card, so they move with it when it is swiped. The edge is
    // added first and the face covers most of it.
    kit.Panel(&card, {.name = "NoticeCardEdge",
                      .box = NoticeCard::edge,
                      .style = Style::Flat(Style::panelEdge).Rounded(NoticeCard::edgeRadius)});
    kit.Panel(&card, {.name = "NoticeCardFace",
                      .box = NoticeCard::face,
                      .style = Style::Flat(Style::panel).Rounded(NoticeCard::faceRadius)});
    card.AddComponent<engine::Animator>();
    // The pulse is tied to the card's open state by the name that NotificationCard itself
    // declares, so renaming the state there keeps the two in step.
    auto& pop = card.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Pulse);
    pop.pulseOn = {game::NotificationCard::openState};
    pop.pulseScale = 1.06f;
    pop.duration = 0.25f;
    card.AddComponent<engine::Focusable>().order = 0;
    auto& noticeCard = card.AddComponent<game::NotificationCard>();
    // The same place the node was given above. The two must agree, or the card's idea of its start
    // would differ from where it is built.
    noticeCard.startPos = EventsLayout::cardPlace;

    engine::Entity& team = kit.Node(&card, {.name = "TeamImages", .box = NoticeCard::team});
    const char* roles[] = {"CEO", "CSO", "COO"};
    engine::Image* portraits[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The index less one centres the row on the team box: the places are x -1.7, 0 and 1.7 for
        // CEO, CSO and COO.
        const Vec2 place{NoticeCard::officerSpacing * static_cast<float>(i - 1), 0.0f};
        kit.Panel(&team,
                  {.name = std::string(roles[i]) + "Ring",
                   .box = {place, NoticeCard::ringSize},
                   .style = Style::Flat(Style::gold).Rounded(NoticeCard::ringSize.x * 0.5f)});
        auto& portrait = kit.Picture(&team, {.name = std::string(roles[i]) + "Portrait",
                                             .box = {place, NoticeCard::portraitSize}});
        // Round even before a team's faces arrive.
        portrait.cornerRadius = NoticeCard::portraitSize.x * 0.5f;
        // Kept by index, because the manager has a separate field for each role. Reordering the
        // roles array means changing the three assignments further down as well.
        portraits[i] = &portrait;
    }

    notices.exitNotice = &panel;
    notices.exitHeader = &kit.Text(
        &card, {.name = "NoticeTitle", .box = NoticeCard::title, .style = Style::strongHeading});
    notices.companyStatement = &kit.Text(
        &card,
        {.name = "NoticeFirstLine", .box = NoticeCard::firstLine, .style = Style::largeBody});
    notices.returnStatement = &kit.Text(&card, {.name = "NoticeSecondLine",
                                                .box = NoticeCard::secondLine,
                                                .style = Style::largeBody.In(Style::inkSoft)});
    notices.teamImages = &team;
    notices.ceoImage = portraits[0];
    notices.csoImage = portraits[1];
    notices.cooImage = portraits[2];
    // Hidden only after it is fully built and wired. The manager holds the panel's address, so it
    // can still reach it while it is inactive.
    panel.SetActive(false);

    out.noticePanel = &panel;
    out.noticeCard = &noticeCard;
}

// Builds one full-screen page whose child names start with the page's own, such as
// "IntroScreenStripe". Pass a pointer in titleLabel to receive the title's label when its text is
// to change later, or null when the title is fixed.
engine::Entity& BuildTransitionScreen(engine::Scene& scene, engine::Entity& root,
                                      const std::string& name, const std::string& title,
                                      const std::string& line, engine::Label** titleLabel) {
    const SceneKit kit(scene);
    // Over everything, and it keeps the pointer off what it covers.
    engine::Entity& screen = kit.Panel(&root, {.name = name,
                                               .box = ScreenLayout::screen,
                                               .style = Style::Flat(Style::panelDark),
                                               .catchesPointer = true})
                                 .GetEntity();
    Fade(screen, 0.3f);
    kit.Panel(
        &screen,
        {.name = name + "Stripe", .box = Transition::stripe, .style = Style::Flat(Style::gymWall)});
    engine::Label& big = kit.Text(
        &screen,
        {.name = name + "Title", .box = Transition::title, .text = title, .style = Style::display});
    kit.Text(&screen, {.name = name + "Line",
                       .box = Transition::line,
                       .text = line,
                       .style = Style::largeBody.In(Style::onDark)});
    // Null is allowed: the return screen passes it, since its title is never needed again here.
    if (titleLabel) {
        *titleLabel = &big;
    }
    return screen;
}

// Builds the physical side of the game and links ball, aiming line, hoop and HoopShoot. The
// positions under the court node are measured from the court's centre, while the list given to
// HoopShoot is in world units.
void BuildHoopCourt(engine::Scene& scene, engine::Entity& game, game::HoopShoot& hoopShoot,
                    EventsPieces& out) {
    const SceneKit kit(scene);
    engine::Entity& court =
        kit.Node(&game, {.name = "Court", .box = {EventsLayout::courtCentre, {}}});
    const float floorY = EventsLayout::floorY;
    const Vec2 half = Court::size * 0.5f;
    kit.Panel(
        &court,
        {.name = "CourtWall", .box = {{}, Court::size}, .style = Style::Flat(Style::gymWall)});
    kit.Panel(&court, {.name = "CourtHalfLine",
                       .box = {{}, {Court::halfLineWidth, Court::size.y}},
                       .style = Style::Flat(Style::gymWallLight)});
    // A panel is placed by its centre, so half the depth is taken off floorY to put its top on the
    // floor: -3.4 - 1.0 = -4.4. The line below does the same with its own width.
    kit.Panel(&court, {.name = "CourtFloor",
                       .box = {{0.0f, floorY - Court::floorDepth * 0.5f},
                               {Court::size.x, Court::floorDepth}},
                       .style = Style::Flat(Style::courtWood)});
    kit.Panel(&court, {.name = "CourtFloorLine",
                       .box = {{0.0f, floorY - Court::floorLineWidth * 0.5f},
                               {Court::size.x, Court::floorLineWidth}},
                       .style = Style::Flat(Style::courtWoodDark)});

    // The floor, the two side walls and the ceiling keep the ball in view and make it bounce.
    auto wall = [&](const std::string& name, Vec2 from, Vec2 to) {
        // The node stays at the court's centre, so the end points given to the collider are
        // measured from there too.
        engine::Entity& e = kit.Node(&court, {.name = name});
        // The floor and the ceiling carry this tag as well as the side walls, and so do the
        // backboard and the rim posts.
        e.SetTag(game::BasketBall::wallTag);
        auto& edge = e.AddComponent<engine::EdgeCollider>(from, to);
        edge.restitution = 0.55f;
        edge.friction = 0.5f;
    };
    // The four edges share their corners and close the court completely. Keep them meeting if one
    // is moved, since a gap would let the ball out.
    wall("CourtFloorEdge", {-half.x, floorY}, {half.x, floorY});
    wall("CourtLeftWall", {-half.x, floorY}, {-half.x, half.y});
    wall("CourtRightWall", {half.x, floorY}, {half.x, half.y});
    wall("CourtCeiling", {-half.x, half.y}, {half.x, half.y});

    // The hoop: a backboard on the far side, a rim of two small posts, and the trigger area
    // under the rim that scores a basket.
    std::vector<Vec2> places;
    // Converts the places to world units by adding the court's centre: {5.0, 0.6} becomes {5.0,
    // -59.4}. The order is kept, so an index means the same place in both lists.
    places.reserve(kHoopPlaces.size());
    for (Vec2 p : kHoopPlaces) {
        places.push_back(EventsLayout::courtCentre + p);
    }
    // A child of the court takes the unconverted place. The list must not be empty, because
    // front() is undefined on an empty vector.
    engine::Entity& hoop = kit.Node(&court, {.name = "Hoop", .box = {kHoopPlaces.front(), {}}});
    engine::Entity& board = kit.Node(&hoop, {.name = "Backboard", .box = Court::backboard});
    board.SetTag(game::BasketBall::wallTag);
    board.AddComponent<engine::BoxCollider>(Court::backboard.size).restitution = 0.4f;
    kit.Panel(&board, {.name = "BackboardFace",
                       .box = {{}, Court::backboard.size},
                       .style = Style::Flat(Style::backboard).Rounded(Court::backboardRadius)});
    // The negative x gives the front post, on the side facing the ball's start at the left of the
    // court.
    for (float x : {-Court::rimPostX, Court::rimPostX}) {
        const Vec2 postSize{2.0f * Court::rimPostRadius, 2.0f * Court::rimPostRadius};
        engine::Entity& post = kit.Node(
            &hoop, {.name = x < 0.0f ? "RimFront" : "RimBack", .box = {{x, 0.0f}, postSize}});
        post.SetTag(game::BasketBall::wallTag);
        post.AddComponent<engine::CircleCollider>(Court::rimPostRadius).restitution = 0.35f;
    }
    kit.Panel(&hoop, {.name = "RimBar",
                      .box = Court::rimBar,
                      .style = Style::Flat(Style::rim).Rounded(Court::rimBar.size.y * 0.5f)});
    // Only drawn: it has no collider, so the ball falls through it.
    kit.Panel(&hoop, {.name = "Net",
                      .box = Court::net,
                      .style = Style::Flat(Style::net).Rounded(Court::netRadius)});
    // A child of the hoop, like the trigger, so the burst stays under the rim when the hoop moves.
    engine::Entity& fx = kit.Node(&hoop, {.name = "HoopFX", .box = {Court::burstPlace, {}}});
    auto& burst = fx.AddComponent<engine::ParticleBurst>();
    burst.size = Court::burstSize;
    // Despite the variable's name this is the invisible scoring area, not the net drawn above.
    engine::Entity& net =
        kit.Node(&hoop, {.name = "HoopTrigger", .box = {Court::basket.centre, {}}});
    auto& trigger = net.AddComponent<engine::BoxCollider>(Court::basket.size);
    // Makes the box report the ball without pushing it back, so a basket does not disturb the
    // ball's fall.
    trigger.isTrigger = true;
    auto& basket = net.AddComponent<game::BasketHoop>();
    basket.hoopFX = &fx;

    // Built before the ball, which needs the finished line below.
    engine::Entity& line = kit.Node(&court, {.name = "PowerLine"});
    auto& lineRenderer = line.AddComponent<engine::LineRenderer>();
    lineRenderer.width = Court::powerLineWidth;
    lineRenderer.colour = WithAlpha(Style::onDark, 0.85f);
    lineRenderer.sortingOrder = 5;
    line.AddComponent<game::GolfPowerLine>().lineRenderer = &lineRenderer;

    const float r = EventsLayout::ballRadius;
    const Vec2 ballSize{2.0f * r, 2.0f * r};
    // The start is one radius above the floor, y -3.4 + 0.35 = -3.05, so the ball touches the
    // floor without sinking into it or dropping when the game begins.
    engine::Entity& ballEntity =
        kit.Node(&court, {.name = "Ball", .box = {EventsLayout::ballStart, ballSize}});
    auto& body = ballEntity.AddComponent<engine::Rigidbody>();
    body.mass = 2.0f;
    body.linearDrag = 0.1f;
    body.angularDrag = 0.5f;
    // The walls are lines without thickness, so a fast ball needs continuous collision checks, or
    // it could pass through one between two physics steps.
    body.isBullet = true;
    auto& circle = ballEntity.AddComponent<engine::CircleCollider>(r);
    circle.restitution = 0.6f;
    circle.friction = 0.6f;
    kit.Panel(
        &ballEntity,
        {.name = "BallFace", .box = {{}, ballSize}, .style = Style::Flat(Style::ball).Rounded(r)});
    // Turns with the ball and shows its spin; a plain disc would look the same at every angle.
    kit.Panel(&ballEntity, {.name = "BallSeam",
                            .box = {{}, {ballSize.x, Court::ballSeamWidth}},
                            .style = Style::Flat(Style::onButton).Rounded(Court::ballSeamRadius)});
    ballEntity.AddComponent<engine::AudioSource>();
    ballEntity.AddComponent<engine::Focusable>().order = 0;
    // Added after the body, collider, audio source and focus component, so those are already on
    // the entity when the ball's own component arrives.
    auto& ball = ballEntity.AddComponent<game::BasketBall>();
    // The limits are symmetric on both axes, and 3.0 is six key steps of 0.5.
    ball.minPower = {-3.0f, -3.0f};
    ball.maxPower = {3.0f, 3.0f};
    ball.keyStep = 0.5f;
    ball.game = &hoopShoot;
    // Found by its component on the line's entity, where it was added above, so the result is not
    // null.
    ball.powerLine = line.GetComponent<game::GolfPowerLine>();

    hoopShoot.hoopPositions = places;
    hoopShoot.hoop = &hoop;
    // The node's place, this position and the index 0 below all describe the first entry. Change
    // them together if the hoop should start elsewhere.
    hoopShoot.hoopPos = places.front();
    hoopShoot.preHoop = 0;
    out.ball = &ball;
}

// Builds the read-outs, buttons and result window, and needs the finished ball because the reset
// button acts on it.
void BuildHoopScreen(engine::Scene& scene, engine::Entity& game, game::HoopShoot& hoopShoot,
                     game::BasketBall& ball) {
    const SceneKit kit(scene);
    // Hangs under the game's root, so switching the game off takes its screen away too.
    engine::Entity& screen = kit.Layer(&game, {.name = "HoopShootScreen",
                                               .box = {{}, ScreenLayout::size},
                                               .sortOrder = Layout::courtScreenLayer});
    kit.Panel(&screen, {.name = "HoopBar",
                        .box = HoopScreen::bar,
                        .style = Style::Flat(WithAlpha(Style::navBar, 0.9f))});
    // The figures start with sample texts, and HoopShoot gets their labels so that it can rewrite
    // them during play.
    hoopShoot.timeText = &kit.Text(&screen, {.name = "HoopTime",
                                             .box = HoopScreen::time,
                                             .text = "Time: 20s",
                                             .style = HoopScreen::figureText});
    hoopShoot.multiplierText = &kit.Text(&screen, {.name = "HoopMultiplier",
                                                   .box = HoopScreen::multiplier,
                                                   .text = "0.5x",
                                                   .style = HoopScreen::multiplierText});
    hoopShoot.dunksText = &kit.Text(&screen, {.name = "HoopDunks",
                                              .box = HoopScreen::dunks,
                                              .text = "Dunks: 0",
                                              .style = HoopScreen::figureText});
    kit.Text(&screen,
             {.name = "HoopHelp",
              .box = HoopScreen::help,
              .text = "Pull back from anywhere and let go to shoot. Every basket raises the price.",
              .style = Style::caption.In(Style::onDark)});
    kit.Text(&screen,
             {.name = "HoopKeys",
              .box = HoopScreen::keys,
              .text = "Keys: Space to aim, arrows to aim higher or further, Space to shoot.",
              .style = Style::caption.In(Style::panelEdge)});

    engine::Button& reset = kit.Button(&screen, {.name = "ResetBallButton",
                                                 .box = HoopScreen::resetButton,
                                                 .text = "Reset ball",
                                                 .style = Style::secondaryPill,
                                                 .focusOrder = 2});
    // The listener outlives this function but refers to the ball component itself, not to the
    // parameter, so it stays valid while the ball exists. The price button holds HoopShoot in the
    // same way.
    reset.AddListener([&ball] { ball.ResetBall(); });
    engine::Button& done = kit.Button(&screen, {.name = "TakePriceButton",
                                                .box = HoopScreen::priceButton,
                                                .text = "Take the price",
                                                .style = Style::pill,
                                                .focusOrder = 1});
    // Ends the game early through the same GameOver call that HoopShoot offers, so the button
    // needs no closing logic of its own.
    done.AddListener([&hoopShoot] { hoopShoot.GameOver(); });

    // The result keeps the pointer off the court while it is read.
    engine::Entity& window = kit.Panel(&screen, {.name = "HoopResult",
                                                 .box = HoopScreen::result,
                                                 .style = Style::card,
                                                 .catchesPointer = true})
                                 .GetEntity();
    Fade(window, 0.25f);
    kit.Text(&window, {.name = "HoopResultTitle",
                       .box = HoopScreen::resultTitle,
                       .text = "Price agreed",
                       .style = Style::strongHeading});
    hoopShoot.finalText = &kit.Text(
        &window,
        {.name = "HoopResultText", .box = HoopScreen::resultText, .style = Style::largeBody});
    hoopShoot.notifyWindow = &window;
    // Hidden until the result is due; left active it would cover the middle of the court and catch
    // the pointer there.
    window.SetActive(false);
}

}  // namespace

// Works from the notices to the IPO host and then to the hoop shoot. Every field of the returned
// struct is set by the end, and the pointers stay good only as long as the scene keeps these
// entities.
EventsPieces BuildEventsPieces(engine::Scene& scene) {
    EventsPieces out;

    const SceneKit kit(scene);
    engine::Entity& noticeEntity = kit.Node(nullptr, {.name = "NoticeManager"});
    noticeEntity.AddComponent<engine::AudioSource>();
    auto& notices = noticeEntity.AddComponent<game::NoticeManager>();
    notices.otherfirms = kRivalFirms;
    out.noticeManager = &notices;
    BuildNoticePanel(scene, notices, out);

    engine::Entity& ipoEntity = kit.Node(nullptr, {.name = "IPOManager"});
    auto& ipo = ipoEntity.AddComponent<game::IPOManager>();
    out.ipoManager = &ipo;

    // Null when the scene has no main camera. The position is read once, so moving the camera
    // afterwards does not move the table's mark.
    const engine::Camera* camera = engine::PointerDispatcher::MainCamera(scene);
    const Vec2 tablePlace = camera ? camera->GetEntity().Position() : Vec2{};
    // Order matters: element 0 is the table and element 1 the court.
    ipo.camPos = {
        &kit.Node(nullptr, {.name = "CamPosTable", .box = {tablePlace, {}}}),
        &kit.Node(nullptr, {.name = "CamPosCourt", .box = {EventsLayout::courtCentre, {}}})};

    // The layer is a root of its own, not a child of the game, so its screens do not depend on the
    // game being active.
    engine::Entity& screens = kit.Layer(nullptr, {.name = "IPOScreens",
                                                  .box = {{}, ScreenLayout::size},
                                                  .sortOrder = Layout::flotationScreensLayer});
    engine::Label* selected = nullptr;
    // Element 0 is the intro and element 1 the return. Building the intro also fills in selected,
    // so the assignment after this list must stay below it.
    ipo.tranScreen = {
        &BuildTransitionScreen(scene, screens, "IntroScreen", "",
                               "Flotation day: the better you play, the higher the price.",
                               &selected),
        &BuildTransitionScreen(scene, screens, "ReturnScreen", "The bell rings",
                               "Back to the table to see what the market paid.", nullptr)};
    ipo.gameSelectedText = selected;

    engine::Entity& game = kit.Node(nullptr, {.name = "Hoop Shoot"});
    game.AddComponent<engine::AudioSource>();
    auto& hoopShoot = game.AddComponent<game::HoopShoot>();
    out.hoopShoot = &hoopShoot;
    // Sets out.ball, which the next call dereferences; swapping the two would dereference a null
    // pointer.
    BuildHoopCourt(scene, game, hoopShoot, out);
    BuildHoopScreen(scene, game, hoopShoot, *out.ball);
    // Comes after all the building, and one call is enough because the court and the screen both
    // hang under this root.
    game.SetActive(false);
    // The hoop shoot is element 0, and element 1 is the place kept for golf.
    ipo.miniGames = {&game, nullptr};

    return out;
}

}  // namespace scenes
