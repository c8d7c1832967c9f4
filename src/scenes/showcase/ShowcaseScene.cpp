#include "scenes/showcase/ShowcaseScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/input/HitArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/PieChart.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/VertexWidget.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/showcase/ShowcaseBall.h"
#include "scenes/showcase/ShowcaseCard.h"
#include "scenes/showcase/ShowcaseController.h"
#include "scenes/showcase/ShowcaseLamp.h"

namespace scenes {

namespace {

using engine::Colour;
using engine::Vec2;
using Kit = SceneKit;
using Style = SceneStyle;

// Screen columns, reference pixels: the navigation bar, the pitch panel, the table (which is
// the world under the camera, 100 pixels to the unit) and the portfolio panel.
constexpr float kPanelTop = 960.0f;
constexpr float kPanelBottom = 20.0f;
constexpr float kPanelHeight = kPanelTop - kPanelBottom;
constexpr float kPanelMiddle = (kPanelTop + kPanelBottom) * 0.5f;
constexpr Vec2 kPitchCentre{380.0f, kPanelMiddle};
constexpr Vec2 kPitchSize{480.0f, kPanelHeight};
constexpr Vec2 kPortfolioCentre{1600.0f, kPanelMiddle};
constexpr Vec2 kPortfolioSize{600.0f, kPanelHeight};

// The table, in world units (the camera shows 19.2 x 10.8 around the origin).
constexpr float kMatHalfWidth = 3.2f;
constexpr float kMatTop = 4.2f;
constexpr float kMatBottom = -5.2f;
constexpr float kFloorY = -4.9f;
constexpr float kWallTop = -1.9f;
constexpr float kFlipLine = 3.1f;
constexpr Vec2 kCardSize{1.9f, 2.75f};
constexpr Vec2 kDeckPlace{-2.4f, -0.6f};

Colour WithAlpha(Colour c, float alpha) {
    c.a = alpha;
    return c;
}

struct CardDesign {
    const char* kind;  // card face
    const char* name;
    const char* sector;
    const char* ask;
};

constexpr std::array<CardDesign, 3> kCards{{
    {"pitch", "Pawfect", "Pets",
     "Asks \xC2\xA3"
     "250K"},
    {"event", "Rent rise", "Event", "Your call"},
    {"story", "The Tube", "Story", "A day at Bank"},
}};

struct HoldingRow {
    const char* name;
    const char* detail;
    const char* change;
    bool isGain;
    float runway;  // share of the cash left, 0..1
    const char* portrait;
};

const std::vector<HoldingRow>& Holdings() {
    static const std::vector<HoldingRow> rows{
        {"Pawfect", "Pets \xC2\xB7 Series A \xC2\xB7 20%",
         "+\xC2\xA3"
         "120K",
         true, 0.80f, "portrait/female/young/nonwhite/0"},
        {"Tubeside Tea", "Food \xC2\xB7 Seed \xC2\xB7 15%",
         "+\xC2\xA3"
         "42K",
         true, 0.55f, "portrait/male/old/white/1"},
        {"Cloudkettle", "Climate \xC2\xB7 Series B \xC2\xB7 8%",
         "-\xC2\xA3"
         "35K",
         false, 0.18f, "portrait/female/old/white/2"},
        {"Ledgerly", "Fintech \xC2\xB7 Series A \xC2\xB7 12%",
         "+\xC2\xA3"
         "88K",
         true, 0.65f, "portrait/male/young/nonwhite/3"},
        {"Mindful Mopeds", "Mobility \xC2\xB7 Seed \xC2\xB7 25%",
         "-\xC2\xA3"
         "10K",
         false, 0.40f, "portrait/female/young/white/4"},
        {"Spareroom Orbit", "Space \xC2\xB7 Series C \xC2\xB7 5%",
         "+\xC2\xA3"
         "310K",
         true, 0.92f, "portrait/male/old/nonwhite/5"},
        {"Crumb & Co", "Food \xC2\xB7 Seed \xC2\xB7 30%",
         "+\xC2\xA3"
         "6K",
         true, 0.30f, "portrait/female/old/nonwhite/6"},
        {"Tutorly", "Education \xC2\xB7 Series A \xC2\xB7 10%",
         "-\xC2\xA3"
         "18K",
         false, 0.50f, "portrait/male/young/white/7"},
    };
    return rows;
}

// A hexagonal radar of six scores (0..1) over a pale hexagon, for the team's strengths.
void BuildRadar(engine::VertexWidget& w) {
    static constexpr std::array<float, 6> kScores{0.85f, 0.6f, 0.9f, 0.45f, 0.7f, 0.62f};
    const float radius = std::min(w.GetEntity().size.x, w.GetEntity().size.y) * 0.5f;
    auto corner = [radius](int i, float share) {
        const float angle = 3.14159265f * 0.5f - static_cast<float>(i) * 3.14159265f / 3.0f;
        return Vec2{std::cos(angle), std::sin(angle)} * (radius * share);
    };
    w.Clear();
    const Colour back = Style::panelShade;
    const Colour rim = Style::panelEdge;
    const Colour fill = WithAlpha(Style::pitch, 0.85f);
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        w.AddTriangle({{}, back}, {corner(i, 1.0f), rim}, {corner(j, 1.0f), rim});
    }
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        w.AddTriangle({{}, fill}, {corner(i, kScores[static_cast<std::size_t>(i)]), fill},
                      {corner(j, kScores[static_cast<std::size_t>(j)]), fill});
    }
}

}  // namespace

void ShowcaseScene::Build(engine::Scene& scene) {
    // First, so that the keyboard scheme sees the keys before anything else does.
    scene.CreateEntity("Keyboard").AddComponent<engine::FocusNavigator>();

    engine::Entity& camera = scene.CreateEntity("Main Camera");
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.orthographicSize = 5.4f;
    cam.background = Style::table;

    engine::Entity& director = scene.CreateEntity("Showcase");
    director.AddComponent<engine::AudioSource>();
    auto& controller = director.AddComponent<ShowcaseController>();

    BuildWorld(scene, controller);

    engine::Entity& ui = scene.CreateEntity("Ui");
    ui.AddComponent<engine::Canvas>();
    BuildNavigation(scene, ui);
    BuildHeader(scene, ui, controller);
    BuildPitchPanel(scene, ui, controller);
    BuildTableControls(scene, ui, controller);
    BuildPortfolioPanel(scene, ui);
    BuildNoticesPanel(scene, controller);
}

void ShowcaseScene::BuildWorld(engine::Scene& scene, ShowcaseController& controller) {
    engine::Entity& world = scene.CreateEntity("World");

    auto& wood = Kit::Picture(scene, &world, "TableTop", {}, {19.2f, 10.8f}, "table/wood");
    wood.preserveAspect = false;

    Kit::Panel(scene, &world, "Mat", {0.0f, (kMatTop + kMatBottom) * 0.5f},
               {kMatHalfWidth * 2.0f, kMatTop - kMatBottom}, Style::felt, 0.28f)
        .raycastTarget = false;
    auto& zone = Kit::Panel(scene, &world, "FlipZone", {0.0f, (kFlipLine + 4.1f) * 0.5f},
                            {kMatHalfWidth * 2.0f - 0.3f, 4.1f - kFlipLine}, Style::feltEdge, 0.2f);
    zone.raycastTarget = false;
    Kit::Text(scene, &zone.GetEntity(), "FlipZoneLabel", {}, {6.0f, 0.6f},
              "Drop a card here to turn it over", Style::captionSize, Style::onDark);

    // The deck the cards are dealt from: a short stack of backs.
    engine::Entity& deck = Kit::Node(scene, &world, "Deck", kDeckPlace);
    for (int i = 0; i < 3; ++i) {
        auto& back = Kit::Picture(scene, &deck, "DeckCard" + std::to_string(i),
                                  {0.03f * static_cast<float>(i), 0.04f * static_cast<float>(i)},
                                  {1.0f, 1.45f}, "card/back/0");
        back.preserveAspect = false;
    }
    controller.deckPlace = kDeckPlace;

    engine::Entity& cards = Kit::Node(scene, &world, "Cards", {});
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        const CardDesign& design = kCards[i];
        const Vec2 slot{-2.05f + 2.05f * static_cast<float>(i), 1.6f};
        engine::Entity& card =
            Kit::Node(scene, &cards, std::string("Card") + design.name, slot, kCardSize);
        card.AddComponent<engine::HitArea>();
        card.AddComponent<engine::Focusable>().order = 30 + static_cast<int>(i);
        card.AddComponent<engine::Animator>();
        auto& flip = card.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Flip);
        flip.flipOn = {"Flip"};
        flip.duration = 0.45f;
        auto& logic = card.AddComponent<ShowcaseCard>();
        logic.slot = slot;
        logic.flipLine = kFlipLine;
        logic.minPlace = {-kMatHalfWidth + 0.9f, kMatBottom + 1.4f};
        logic.maxPlace = {kMatHalfWidth - 0.9f, 3.9f};
        controller.cards.push_back(&logic);

        auto& shadow =
            Kit::Panel(scene, &card, "Shadow", {0.06f, -0.1f}, kCardSize, Style::shadow, 0.26f);
        shadow.raycastTarget = false;
        engine::Entity& front = Kit::Node(scene, &card, "Front", {}, kCardSize);
        auto& face = Kit::Picture(scene, &front, "Face", {}, kCardSize,
                                  std::string("card/face/") + design.kind);
        face.preserveAspect = false;
        Kit::Text(scene, &front, "Name", {0.0f, 0.28f}, {1.7f, 0.42f}, design.name, 30.0f,
                  Style::ink, true);
        Kit::Text(scene, &front, "Sector", {0.0f, -0.16f}, {1.7f, 0.36f}, design.sector,
                  Style::captionSize, Style::inkSoft);
        Kit::Text(scene, &front, "Ask", {0.0f, -1.16f}, {1.7f, 0.34f}, design.ask, 24.0f,
                  Style::inkSoft);
        engine::Entity& backSide = Kit::Node(scene, &card, "Back", {}, kCardSize);
        auto& back = Kit::Picture(scene, &backSide, "BackFace", {}, kCardSize,
                                  "card/back/" + std::to_string(i + 1));
        back.preserveAspect = false;
    }

    // The physics corner: a floor and two low walls, a ball, and a goal that lights up.
    engine::Entity& floor = Kit::Node(scene, &world, "Floor", {0.0f, kFloorY});
    auto& floorEdge = floor.AddComponent<engine::EdgeCollider>(Vec2{-kMatHalfWidth + 0.2f, 0.0f},
                                                               Vec2{kMatHalfWidth - 0.2f, 0.0f});
    floorEdge.friction = 0.3f;
    Kit::Panel(scene, &floor, "FloorBar", {0.0f, -0.06f}, {kMatHalfWidth * 2.0f - 0.4f, 0.12f},
               Style::tableDark, 0.06f)
        .raycastTarget = false;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kMatHalfWidth - 0.2f);
        engine::Entity& wall = Kit::Node(scene, &world, side < 0 ? "WallLeft" : "WallRight",
                                         {x, (kFloorY + kWallTop) * 0.5f});
        const float half = (kWallTop - kFloorY) * 0.5f;
        wall.AddComponent<engine::EdgeCollider>(Vec2{0.0f, -half}, Vec2{0.0f, half});
        Kit::Panel(scene, &wall, "WallBar", {}, {0.12f, half * 2.0f}, Style::tableDark, 0.06f)
            .raycastTarget = false;
    }

    engine::Entity& goal = Kit::Node(scene, &world, "Goal", {2.15f, kFloorY + 0.6f}, {1.3f, 1.2f});
    auto& goalArea = goal.AddComponent<engine::BoxCollider>(Vec2{1.3f, 1.2f});
    goalArea.isTrigger = true;
    auto& light = goal.AddComponent<engine::Image>();
    light.cornerRadius = 0.18f;
    light.raycastTarget = false;
    auto& lamp = goal.AddComponent<ShowcaseLamp>();
    lamp.offColour = WithAlpha(Style::feltEdge, 1.0f);
    lamp.onColour = Style::gold;
    lamp.offTextColour = Style::onDark;
    lamp.onTextColour = Style::ink;
    Kit::Text(scene, &goal, "GoalLabel", {0.0f, 0.34f}, {1.2f, 0.42f}, "Goal", Style::captionSize,
              Style::onDark, true);
    controller.lamp = &lamp;

    engine::Entity& ball = Kit::Node(scene, &world, "Ball", {-1.4f, -2.4f}, {0.6f, 0.6f});
    ball.SetTag("Ball");
    auto& ballLook = ball.AddComponent<engine::Image>();
    ballLook.colour = Style::event;
    ballLook.cornerRadius = 0.3f;
    ballLook.raycastTarget = false;
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.linearDrag = 0.05f;
    body.isBullet = true;
    auto& round = ball.AddComponent<engine::CircleCollider>(0.3f);
    round.restitution = 0.62f;
    round.friction = 0.3f;
    ball.AddComponent<ShowcaseBall>();
    controller.ball = &body;
}

void ShowcaseScene::BuildNavigation(engine::Scene& scene, engine::Entity& ui) {
    auto& bar =
        Kit::Panel(scene, &ui, "NavBar", {60.0f, 540.0f}, {120.0f, 1080.0f}, Style::navBar, 0.0f);
    engine::Entity& nav = bar.GetEntity();
    Kit::Text(scene, &nav, "Logo", {0.0f, 470.0f}, {110.0f, 70.0f}, "CS", 44.0f, Style::gold, true);

    engine::Entity& tabs = Kit::Node(scene, &nav, "Tabs", {0.0f, 180.0f});
    auto& column = tabs.AddComponent<engine::LayoutGroup>();
    column.direction = engine::LayoutDirection::Vertical;
    column.spacing = 28.0f;
    static const char* const kTabs[] = {"dashboard", "table", "portfolio"};
    auto faces = std::make_shared<std::vector<engine::Image*>>();
    for (int i = 0; i < 3; ++i) {
        const std::string tab = kTabs[i];
        engine::Button& button = Kit::MakeButton(scene, &tabs, "Tab_" + tab, {}, {92.0f, 92.0f}, "",
                                                 Style::panelDark, 1 + i);
        Kit::Picture(scene, &button.GetEntity(), "Icon", {}, {60.0f, 60.0f}, "icon/tab/" + tab);
        faces->push_back(button.GetEntity().GetComponent<engine::Image>());
        button.AddListener([faces, i] {
            for (std::size_t k = 0; k < faces->size(); ++k) {
                (*faces)[k]->colour = static_cast<int>(k) == i ? Style::button : Style::panelDark;
            }
        });
    }
    (*faces)[1]->colour = Style::button;

    engine::Button& settings = Kit::MakeButton(scene, &nav, "Settings", {0.0f, -460.0f},
                                               {92.0f, 92.0f}, "", Style::panelDark, 4);
    Kit::Picture(scene, &settings.GetEntity(), "Icon", {}, {60.0f, 60.0f}, "icon/settings");
}

void ShowcaseScene::BuildHeader(engine::Scene& scene, engine::Entity& ui,
                                ShowcaseController& controller) {
    controller.firmLabel =
        &Kit::Text(scene, &ui, "FirmName", {490.0f, 1036.0f}, {700.0f, 58.0f}, "Lovelace Capstake",
                   48.0f, Style::onDark, true, engine::TextAlign::Left);
    Kit::Text(scene, &ui, "Strapline", {490.0f, 992.0f}, {700.0f, 38.0f},
              "Every widget the game draws, on one table", Style::captionSize, Style::panelShade,
              false, engine::TextAlign::Left);

    engine::Entity& cash =
        Kit::ReadoutPill(scene, &ui, "CashPill", {1410.0f, 1018.0f}, {320.0f, 76.0f}, "Pulse");
    Kit::Picture(scene, &cash, "Coin", {-118.0f, 0.0f}, {54.0f, 54.0f}, "icon/coin");
    controller.cashLabel = &Kit::Text(scene, &cash, "Cash", {28.0f, 0.0f}, {230.0f, 60.0f}, "",
                                      40.0f, Style::onDark, true, engine::TextAlign::Left);
    controller.cashAnimator = cash.GetComponent<engine::Animator>();

    engine::Button& toggle =
        Kit::MakeButton(scene, &ui, "NoticesButton", {1740.0f, 1018.0f}, {300.0f, 76.0f},
                        "Show notices", Style::buttonSecondary, 10);
    toggle.AddListener([&controller] { controller.TogglePanel(); });
    controller.panelButtonLabel = toggle.GetEntity().GetComponentInChildren<engine::Label>();
}

void ShowcaseScene::BuildPitchPanel(engine::Scene& scene, engine::Entity& ui,
                                    ShowcaseController& controller) {
    engine::Entity& panel = Kit::Panel(scene, &ui, "PitchPanel", kPitchCentre, kPitchSize,
                                       Style::panel, Style::radius, true)
                                .GetEntity();
    panel.GetComponent<engine::Image>()->raycastTarget = false;

    // A founder in a ring that fills with the team's score.
    auto& ring = Kit::Panel(scene, &panel, "TeamRing", {-150.0f, 370.0f}, {132.0f, 132.0f},
                            Style::pitch, 66.0f);
    ring.fillMethod = engine::FillMethod::Radial;
    ring.fillAmount = 0.72f;
    ring.raycastTarget = false;
    Kit::Panel(scene, &panel, "TeamRingHole", {-150.0f, 370.0f}, {112.0f, 112.0f},
               Style::panelShade, 56.0f)
        .raycastTarget = false;
    Kit::Picture(scene, &panel, "Founder", {-150.0f, 370.0f}, {104.0f, 104.0f},
                 "portrait/female/young/nonwhite/0");

    Kit::Text(scene, &panel, "Company", {80.0f, 398.0f}, {280.0f, 74.0f}, "Pawfect",
              Style::titleSize, Style::ink, true, engine::TextAlign::Left);
    auto& chip =
        Kit::Panel(scene, &panel, "Chip", {40.0f, 338.0f}, {200.0f, 44.0f}, Style::pitch, 22.0f);
    chip.raycastTarget = false;
    Kit::Text(scene, &chip.GetEntity(), "ChipLabel", {}, {190.0f, 40.0f}, "Pets \xC2\xB7 Seed",
              Style::captionSize, Style::onDark, true);

    Kit::Text(scene, &panel, "Summary", {0.0f, 205.0f}, {440.0f, 190.0f},
              "Pawfect pairs anxious dogs with retired Londoners for long afternoon walks. "
              "Investors love the dogs; the dogs love the biscuits.",
              Style::bodySize, Style::ink, false, engine::TextAlign::Left)
        .vAlign = engine::TextVAlign::Top;
    Kit::Text(scene, &panel, "Founded", {0.0f, 88.0f}, {440.0f, 40.0f},
              "Founded in Peckham \xC2\xB7 3 founders", Style::captionSize, Style::inkSoft, false,
              engine::TextAlign::Left);
    Kit::Panel(scene, &panel, "Rule", {0.0f, 56.0f}, {440.0f, 3.0f}, Style::panelEdge, 1.5f)
        .raycastTarget = false;

    Kit::Text(scene, &panel, "StakeTitle", {0.0f, 20.0f}, {440.0f, 44.0f}, "Your stake",
              Style::bodySize, Style::ink, true, engine::TextAlign::Left);
    controller.stakeLabel =
        &Kit::Text(scene, &panel, "StakePrice", {0.0f, -24.0f}, {440.0f, 42.0f}, "",
                   Style::bodySize, Style::inkSoft, false, engine::TextAlign::Left);
    engine::Entity& sliderEntity =
        Kit::Node(scene, &panel, "StakeSlider", {0.0f, -82.0f}, {440.0f, 48.0f});
    auto& slider = sliderEntity.AddComponent<engine::Slider>();
    slider.minValue = 0.05f;
    slider.maxValue = 0.5f;
    slider.SetValueWithoutNotify(controller.Stake());
    slider.AddListener([&controller](float v) { controller.SetStake(v); });
    sliderEntity.AddComponent<engine::Focusable>().order = 20;

    engine::Button& invest = Kit::MakeButton(scene, &panel, "InvestButton", {-113.0f, -172.0f},
                                             {214.0f, 84.0f}, "Invest", Style::button, 21);
    invest.AddListener([&controller] { controller.Invest(); });
    controller.investButton = &invest.GetEntity();
    engine::Button& pass = Kit::MakeButton(scene, &panel, "PassButton", {113.0f, -172.0f},
                                           {214.0f, 84.0f}, "Pass", Style::buttonSecondary, 22);
    pass.AddListener([&controller] { controller.Pass(); });

    Kit::Text(scene, &panel, "FirmTitle", {0.0f, -248.0f}, {440.0f, 40.0f}, "Firm name",
              Style::captionSize, Style::inkSoft, false, engine::TextAlign::Left);
    engine::Entity& inputEntity =
        Kit::Node(scene, &panel, "FirmInput", {0.0f, -300.0f}, {440.0f, 72.0f});
    auto& field = inputEntity.AddComponent<engine::Image>();
    field.colour = Style::inputField;
    field.cornerRadius = Style::smallRadius;
    auto& input = inputEntity.AddComponent<engine::TextInput>();
    input.placeholder = "Name your firm";
    input.characterLimit = 20;
    input.fontSize = Style::bodySize;
    input.colour = Style::ink;
    input.AddEndEditListener(
        [&controller](const std::string& name) { controller.SetFirmName(name); });
    inputEntity.AddComponent<engine::Focusable>().order = 23;

    engine::Button& followOn =
        Kit::MakeButton(scene, &panel, "FollowOnButton", {0.0f, -400.0f}, {440.0f, 76.0f},
                        "Follow on (Series B)", Style::button, 24);
    followOn.isPressable = false;
}

void ShowcaseScene::BuildTableControls(engine::Scene& scene, engine::Entity& ui,
                                       ShowcaseController& controller) {
    engine::Button& deal = Kit::MakeButton(scene, &ui, "DealButton", {905.0f, 480.0f},
                                           {190.0f, 72.0f}, "Deal", Style::button, 40);
    deal.AddListener([&controller] { controller.Deal(); });
    engine::Button& kick = Kit::MakeButton(scene, &ui, "KickButton", {1125.0f, 480.0f},
                                           {190.0f, 72.0f}, "Kick", Style::buttonSecondary, 41);
    kick.AddListener([&controller] { controller.Kick(); });
    Kit::Text(scene, &ui, "PhysicsHint", {960.0f, 388.0f}, {600.0f, 40.0f},
              "Kick the ball into the goal", Style::captionSize, Style::onDark);
}

void ShowcaseScene::BuildPortfolioPanel(engine::Scene& scene, engine::Entity& ui) {
    engine::Entity& panel = Kit::Panel(scene, &ui, "PortfolioPanel", kPortfolioCentre,
                                       kPortfolioSize, Style::panel, Style::radius, true)
                                .GetEntity();
    panel.GetComponent<engine::Image>()->raycastTarget = false;

    Kit::Text(scene, &panel, "PortfolioTitle", {-80.0f, 420.0f}, {400.0f, 56.0f}, "Portfolio",
              Style::headingSize, Style::ink, true, engine::TextAlign::Left);
    Kit::Text(scene, &panel, "Turn", {190.0f, 420.0f}, {180.0f, 44.0f}, "Turn 12",
              Style::captionSize, Style::inkSoft, false, engine::TextAlign::Right);

    engine::Entity& chartEntity =
        Kit::Node(scene, &panel, "History", {0.0f, 272.0f}, {560.0f, 210.0f});
    auto& chart = chartEntity.AddComponent<engine::LineChart>();
    chart.series.push_back(
        {"Cash", {250, 240, 180, 205, 160, 150, 190, 170, 130, 145, 120, 135}, Style::gold});
    chart.series.push_back(
        {"Value", {0, 20, 85, 90, 140, 180, 175, 240, 290, 280, 340, 395}, Style::pitch});
    chart.lineWidth = 5.0f;
    chart.fillBelow = true;
    for (int i = 0; i < 2; ++i) {
        const float x = -250.0f + 150.0f * static_cast<float>(i);
        Kit::Panel(scene, &panel, "LegendDot" + std::to_string(i), {x, 146.0f}, {20.0f, 20.0f},
                   i == 0 ? Style::gold : Style::pitch, 10.0f)
            .raycastTarget = false;
        Kit::Text(scene, &panel, "Legend" + std::to_string(i), {x + 70.0f, 146.0f}, {110.0f, 40.0f},
                  i == 0 ? "Cash" : "Value", Style::captionSize, Style::inkSoft, false,
                  engine::TextAlign::Left);
    }

    engine::Entity& pieEntity =
        Kit::Node(scene, &panel, "Sectors", {-195.0f, 8.0f}, {180.0f, 180.0f});
    auto& pie = pieEntity.AddComponent<engine::PieChart>();
    pie.holeFraction = 0.5f;
    const std::array<std::pair<const char*, Colour>, 4> kSlices{{
        {"Pets 40%", Style::pitch},
        {"Food 25%", Style::event},
        {"Climate 20%", Style::global},
        {"Fintech 15%", Style::story},
    }};
    const std::array<float, 4> kShares{40.0f, 25.0f, 20.0f, 15.0f};
    for (std::size_t i = 0; i < kSlices.size(); ++i) {
        pie.slices.push_back({kSlices[i].first, kShares[i], kSlices[i].second});
        const float y = 62.0f - 40.0f * static_cast<float>(i);
        Kit::Panel(scene, &panel, "SliceDot" + std::to_string(i), {-85.0f, y}, {18.0f, 18.0f},
                   kSlices[i].second, 9.0f)
            .raycastTarget = false;
        Kit::Text(scene, &panel, "Slice" + std::to_string(i), {15.0f, y}, {180.0f, 38.0f},
                  kSlices[i].first, Style::captionSize, Style::ink, false, engine::TextAlign::Left);
    }

    engine::Entity& radarEntity =
        Kit::Node(scene, &panel, "TeamRadar", {205.0f, 18.0f}, {150.0f, 150.0f});
    auto& radar = radarEntity.AddComponent<engine::VertexWidget>();
    radar.build = BuildRadar;
    Kit::Text(scene, &panel, "RadarCaption", {205.0f, -78.0f}, {160.0f, 36.0f}, "Team",
              Style::captionSize, Style::inkSoft);

    Kit::Text(scene, &panel, "HoldingsTitle", {-80.0f, -112.0f}, {400.0f, 44.0f}, "Holdings",
              Style::bodySize, Style::ink, true, engine::TextAlign::Left);
    engine::Entity& listEntity =
        Kit::Node(scene, &panel, "Holdings", {0.0f, -292.0f}, {560.0f, 320.0f});
    auto& list = listEntity.AddComponent<engine::ScrollList>();
    list.spacing = 10.0f;
    listEntity.AddComponent<engine::Focusable>().order = 50;
    engine::Entity& rows = Kit::Node(scene, &listEntity, "HoldingsRows", {});
    list.content = &rows;
    const std::vector<HoldingRow>& holdings = Holdings();
    for (std::size_t i = 0; i < holdings.size(); ++i) {
        const HoldingRow& h = holdings[i];
        auto& rowFace = Kit::Panel(scene, &rows, std::string("Row") + std::to_string(i), {},
                                   {560.0f, 92.0f}, Style::panelShade, Style::smallRadius);
        rowFace.raycastTarget = false;
        engine::Entity& row = rowFace.GetEntity();
        Kit::Picture(scene, &row, "Face", {-234.0f, 0.0f}, {72.0f, 72.0f}, h.portrait);
        Kit::Text(scene, &row, "Name", {-40.0f, 18.0f}, {300.0f, 40.0f}, h.name, Style::bodySize,
                  Style::ink, true, engine::TextAlign::Left);
        Kit::Text(scene, &row, "Detail", {-40.0f, -20.0f}, {300.0f, 36.0f}, h.detail,
                  Style::captionSize, Style::inkSoft, false, engine::TextAlign::Left);
        Kit::Picture(scene, &row, "Arrow", {150.0f, 18.0f}, {30.0f, 30.0f},
                     h.isGain ? "icon/arrow_up" : "icon/arrow_down");
        Kit::Text(scene, &row, "Change", {212.0f, 18.0f}, {110.0f, 40.0f}, h.change,
                  Style::bodySize, h.isGain ? Style::gain : Style::loss, true,
                  engine::TextAlign::Right);
        Kit::Panel(scene, &row, "Runway", {195.0f, -22.0f}, {140.0f, 14.0f}, Style::panelEdge, 7.0f)
            .raycastTarget = false;
        auto& runway = Kit::Panel(scene, &row, "RunwayFill", {195.0f, -22.0f}, {140.0f, 14.0f},
                                  h.runway < 0.25f ? Style::loss : Style::gain, 7.0f);
        runway.fillMethod = engine::FillMethod::Horizontal;
        runway.fillAmount = h.runway;
        runway.raycastTarget = false;
    }
}

void ShowcaseScene::BuildNoticesPanel(engine::Scene& scene, ShowcaseController& controller) {
    engine::Entity& overlay = Kit::Layer(scene, nullptr, "Overlay", {}, {}, 10);

    // The panel and its shadow slide together and leave the scene together.
    engine::Entity& panel = Kit::Node(scene, &overlay, "Notices", kPortfolioCentre, kPortfolioSize);
    Kit::Panel(scene, &panel, "NoticesBack", {}, kPortfolioSize, Style::panelDark, Style::radius,
               true);
    panel.AddComponent<engine::Animator>();
    auto& slide = panel.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Slide);
    slide.openOn = {"Open"};
    slide.closeOn = {"Close"};
    slide.closedOffset = {720.0f, 0.0f};
    slide.duration = 0.35f;
    controller.panel = &panel;

    Kit::Text(scene, &panel, "NoticesTitle", {-80.0f, 410.0f}, {400.0f, 60.0f}, "Notices",
              Style::headingSize, Style::onDark, true, engine::TextAlign::Left);
    engine::Button& close = Kit::MakeButton(scene, &panel, "NoticesClose", {236.0f, 410.0f},
                                            {80.0f, 80.0f}, "", Style::panelDarkEdge, 60);
    Kit::Picture(scene, &close.GetEntity(), "Icon", {}, {48.0f, 48.0f}, "icon/close");
    close.AddListener([&controller] { controller.TogglePanel(); });

    struct Notice {
        const char* title;
        const char* body;
        const char* amount;
        Colour band;
        const char* arrow;
        Colour amountColour;
    };
    const std::array<Notice, 3> kNotices{{
        {"Sold!", "Pawfect was bought by a pet-food giant. Your 20% share is paid out.",
         "+\xC2\xA3"
         "240,000",
         Style::gain, "icon/arrow_up", Style::gain},
        {"Round raised", "Tubeside Tea raised its Series A. Your stake is diluted to 14.8%.",
         "14.8%", Style::pitch, "icon/arrow_down", Style::loss},
        {"Gone bust", "Cloudkettle ran out of cash before its kettle did. Written off.",
         "-\xC2\xA3"
         "35,000",
         Style::loss, "icon/arrow_down", Style::loss},
    }};
    for (std::size_t i = 0; i < kNotices.size(); ++i) {
        const Notice& n = kNotices[i];
        const float y = 230.0f - 262.0f * static_cast<float>(i);
        engine::Entity& card = Kit::Panel(scene, &panel, "Notice" + std::to_string(i), {0.0f, y},
                                          {560.0f, 236.0f}, Style::panel, Style::smallRadius)
                                   .GetEntity();
        card.GetComponent<engine::Image>()->raycastTarget = false;
        auto& band = Kit::Panel(scene, &card, "Band", {0.0f, 90.0f}, {560.0f, 56.0f}, n.band,
                                Style::smallRadius);
        band.raycastTarget = false;
        Kit::Text(scene, &band.GetEntity(), "Title", {-10.0f, 0.0f}, {520.0f, 48.0f}, n.title,
                  Style::bodySize, Style::onDark, true, engine::TextAlign::Left);
        Kit::Text(scene, &card, "Body", {0.0f, 8.0f}, {520.0f, 100.0f}, n.body, Style::captionSize,
                  Style::ink, false, engine::TextAlign::Left);
        Kit::Text(scene, &card, "Amount", {110.0f, -80.0f}, {260.0f, 44.0f}, n.amount,
                  Style::bodySize, n.amountColour, true, engine::TextAlign::Right);
        Kit::Picture(scene, &card, "Arrow", {260.0f, -80.0f}, {32.0f, 32.0f}, n.arrow);
    }
    panel.SetActive(false);
}

}  // namespace scenes
