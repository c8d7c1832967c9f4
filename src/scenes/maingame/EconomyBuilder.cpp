#include "scenes/maingame/EconomyBuilder.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "game/companies/PowerUps.h"
#include "game/content/ContentLibrary.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "game/progression/FirmStats.h"
#include "game/progression/GameOverManager.h"
#include "game/progression/UI_FirmStatsCanvas.h"
#include "game/progression/UI_LevelUp.h"
#include "game/shell/RewardedAdsButton.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/maingame/TimedClose.h"

namespace scenes {
namespace {

using engine::Colour;
using engine::TextAlign;
using engine::Vec2;

using Kit = SceneKit;
using Style = SceneStyle;

constexpr Colour kShade = Colour::Rgb(0x1A, 0x12, 0x18, 0.72f);

constexpr float kTitleSize = 56.0f;

// The table area right of the navigation bar.
constexpr Vec2 kScreenCentre{1060.0f, 540.0f};
constexpr float kReadoutY = 1018.0f;

// Keyboard order of the economy's buttons, after the table's own controls.
constexpr int kFocusBase = 300;

engine::Button& MakeButton(engine::Scene& scene, engine::Entity* parent, const std::string& name,
                           Vec2 centre, Vec2 size, const std::string& text, Colour colour,
                           int order) {
    return Kit::MakePillButton(scene, parent, name, centre, size, text, colour, kFocusBase + order);
}

// A full-screen dimmer that also keeps the pointer off the table under a modal page.
void Shade(engine::Scene& scene, engine::Entity& page) {
    Kit::Panel(scene, &page, page.Name() + "Shade", Vec2{960.0f, 540.0f} - page.localPosition,
               {1920.0f, 1080.0f}, kShade, 0.0f);
}

engine::Animator& Slides(engine::Entity& e, Vec2 closedOffset, std::vector<std::string> openOn,
                         std::vector<std::string> closeOn, bool opensOnActivate) {
    auto& animator = e.AddComponent<engine::Animator>();
    auto& motion = e.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Slide);
    motion.closedOffset = closedOffset;
    motion.openOn = std::move(openOn);
    motion.closeOn = std::move(closeOn);
    motion.opensOnActivate = opensOnActivate;
    motion.duration = 0.4f;
    return animator;
}

struct Readout {
    engine::Label* value;
    engine::Animator* pulse;
};

Readout MakeReadout(engine::Scene& scene, engine::Entity& parent, const std::string& name, float x,
                    float width, const std::string& caption) {
    engine::Entity& e =
        Kit::ReadoutPill(scene, &parent, name, {x, kReadoutY}, {width, 76.0f}, "UpdateStat");
    const float captionWidth = 120.0f;
    Kit::Text(scene, &e, name + "Caption", {-width * 0.5f + 20.0f + captionWidth * 0.5f, 0.0f},
              {captionWidth, 60.0f}, caption, Style::captionSize, Style::panelShade, false,
              TextAlign::Left);
    engine::Label& value = Kit::Text(scene, &e, name + "Value", {captionWidth * 0.5f, 0.0f},
                                     {width - captionWidth - 40.0f, 60.0f}, "", 36.0f,
                                     Style::onDark, true, TextAlign::Right);
    return {&value, e.GetComponent<engine::Animator>()};
}

void BuildReadouts(engine::Scene& scene, engine::Entity& canvasRoot, game::Portfolio& portfolio,
                   EconomyPieces& pieces) {
    engine::Entity& root = Kit::Node(scene, &canvasRoot, "Readouts", {});
    pieces.readouts = &root;

    const Readout value = MakeReadout(scene, root, "ValueReadout", 1180.0f, 340.0f, "Holdings");
    const Readout cash = MakeReadout(scene, root, "CashReadout", 1530.0f, 340.0f, "Cash");
    const Readout turn = MakeReadout(scene, root, "TurnsReadout", 1800.0f, 200.0f, "Turn");
    portfolio.portfolioValueText = value.value;
    portfolio.portfolioValueAnim = value.pulse;
    portfolio.cashText = cash.value;
    portfolio.cashAnim = cash.pulse;
    portfolio.turnsText = turn.value;
    portfolio.turnsAnim = turn.pulse;

    // A red badge with a warning sign and a word, so the warning does not rest on colour alone.
    engine::Image& flag = Kit::Panel(scene, &root, "FailFlag", {910.0f, kReadoutY}, {200.0f, 76.0f},
                                     Style::loss, 38.0f);
    flag.raycastTarget = false;
    Kit::Text(scene, &flag.GetEntity(), "FailFlagMark", {-62.0f, 0.0f}, {50.0f, 60.0f}, "!", 48.0f,
              Style::onDark, true);
    Kit::Text(scene, &flag.GetEntity(), "FailFlagText", {22.0f, 0.0f}, {130.0f, 60.0f}, "Failing",
              Style::captionSize, Style::onDark, true, TextAlign::Left);
    portfolio.failFlag = &flag.GetEntity();
}

// Gift badges in the order of UI_LevelUp's counters, with their boost pictures (by boost kind:
// 0 pivot, 1 exit, 2 incubator, 3 team, 4 market).
struct BadgeDesign {
    const char* name;
    int boostPicture;
};
constexpr BadgeDesign kBadges[] = {
    {"ExitUp", 1}, {"ValueUp", 2}, {"TeamUp", 3}, {"PivotUp", 0}, {"MarketUp", 4},
};

void BuildLevelUpPanel(engine::Scene& scene, engine::Entity& canvasRoot,
                       game::UI_LevelUp& levelUp) {
    engine::Image& back = Kit::Panel(scene, &canvasRoot, "LevelUpPanel", {1660.0f, 800.0f},
                                     {440.0f, 320.0f}, Style::panel, Style::radius);
    back.raycastTarget = false;
    engine::Entity& panel = back.GetEntity();
    levelUp.anim = &Slides(panel, {640.0f, 0.0f}, {game::UI_LevelUp::panelState}, {}, false);
    auto& timer = panel.AddComponent<TimedClose>();
    timer.openName = game::UI_LevelUp::panelState;
    timer.holdSeconds = 3.5f;

    Kit::Text(scene, &panel, "LevelUpTitle", {0.0f, 122.0f}, {400.0f, 56.0f}, "Level up!",
              Style::headingSize, Style::ink, true);
    levelUp.levelText = &Kit::Text(scene, &panel, "LevelText", {0.0f, 66.0f}, {400.0f, 48.0f}, "",
                                   Style::largeBodySize, Style::ink);
    levelUp.costText = &Kit::Text(scene, &panel, "CostText", {0.0f, 20.0f}, {400.0f, 44.0f}, "",
                                  Style::captionSize, Style::inkSoft);

    // The gift holds one kind, so the row centres whichever badge is shown.
    engine::Entity& row = Kit::Node(scene, &panel, "Badges", {0.0f, -62.0f});
    row.AddComponent<engine::LayoutGroup>().spacing = 8.0f;
    engine::Entity* badges[5] = {};
    engine::Label* labels[5] = {};
    for (int i = 0; i < 5; ++i) {
        const BadgeDesign& design = kBadges[i];
        engine::Entity& badge = Kit::Node(scene, &row, design.name, {}, {72.0f, 72.0f});
        auto& icon =
            badge.AddComponent<engine::Image>("icon/boost/" + std::to_string(design.boostPicture));
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        labels[i] = &Kit::Text(scene, &badge, std::string(design.name) + "Text", {0.0f, -64.0f},
                               {76.0f, 40.0f}, "", Style::captionSize, Style::ink, true);
        badge.SetActive(false);
        badges[i] = &badge;
    }
    levelUp.exitUp = badges[0];
    levelUp.valueUp = badges[1];
    levelUp.teamUp = badges[2];
    levelUp.pivotUp = badges[3];
    levelUp.marketUp = badges[4];
    levelUp.exitText = labels[0];
    levelUp.valueText = labels[1];
    levelUp.teamText = labels[2];
    levelUp.pivotText = labels[3];
    levelUp.marketText = labels[4];
}

// A front page on the art library's newspaper: its masthead stays, the headline takes the blank
// band under the rules, and a sheet of plain paper over the printed columns carries the story.
struct FrontPage {
    engine::Label* title;
    engine::Label* body;
};

constexpr Vec2 kPageSize{780.0f, 1040.0f};
constexpr Colour kPaper = Colour::Rgb(231, 224, 207);

FrontPage MakeFrontPage(engine::Scene& scene, engine::Entity& page, const std::string& prefix) {
    Kit::Node(scene, &page, prefix + "Page", {}, kPageSize)
        .AddComponent<engine::Image>("newspaper/page")
        .raycastTarget = false;
    Kit::Panel(scene, &page, prefix + "Sheet", {0.0f, -233.0f}, {694.0f, 497.0f}, kPaper, 0.0f)
        .raycastTarget = false;
    Kit::Panel(scene, &page, prefix + "Rule", {0.0f, 16.0f}, {694.0f, 2.0f}, Style::ink, 0.0f)
        .raycastTarget = false;
    engine::Label& title = Kit::Text(scene, &page, prefix + "Title", {0.0f, 172.0f},
                                     {720.0f, 290.0f}, "", 52.0f, Style::ink, true);
    title.minFontSize = 36.0f;
    engine::Label& body =
        Kit::Text(scene, &page, prefix + "Body", {0.0f, -185.0f}, {660.0f, 380.0f}, "", 30.0f,
                  Style::ink, false, TextAlign::Left);
    body.vAlign = engine::TextVAlign::Top;
    return {&title, &body};
}

void BuildNewspaper(engine::Scene& scene, engine::Entity& overlay, game::UI_LevelUp& levelUp) {
    engine::Entity& paper = Kit::Node(scene, &overlay, "Newspaper", kScreenCentre, kPageSize);
    Shade(scene, paper);
    levelUp.paperAnim =
        &Slides(paper, {0.0f, -1080.0f}, {}, {game::UI_LevelUp::closePaperState}, true);
    const FrontPage page = MakeFrontPage(scene, paper, "Newspaper");
    levelUp.newspaperTitle = page.title;
    levelUp.newspaperBody = page.body;
    engine::Button& close = MakeButton(scene, &paper, "NewspaperClose", {0.0f, -440.0f},
                                       {300.0f, 80.0f}, "Close", Style::button, 0);
    close.AddListener([&levelUp] { levelUp.ClosePaper(); });
    levelUp.newsPaper = &paper;
    paper.SetActive(false);
}

engine::Label& ScoreRow(engine::Scene& scene, engine::Entity& page, const std::string& name,
                        float columnX, float y, const std::string& caption, bool isStrong) {
    const float size = isStrong ? Style::headingSize : Style::largeBodySize;
    Kit::Text(scene, &page, name + "Caption", {columnX - 90.0f, y}, {300.0f, 56.0f}, caption, size,
              Style::panelShade, isStrong, TextAlign::Left);
    return Kit::Text(scene, &page, name, {columnX + 160.0f, y}, {200.0f, 56.0f}, "", size,
                     isStrong ? Style::gold : Style::onDark, true, TextAlign::Right);
}

void BuildEndScreen(engine::Scene& scene, engine::Entity& overlay, game::GameOverManager& over,
                    game::UI_FirmStatsCanvas& stats, EconomyPieces& pieces) {
    // The front page.
    engine::Entity& headline = Kit::Node(scene, &overlay, "HeadlinePage", kScreenCentre, kPageSize);
    Shade(scene, headline);
    auto& headlineFade = headline.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    headlineFade.duration = 0.5f;
    const FrontPage page = MakeFrontPage(scene, headline, "Headline");
    over.headlineText1 = page.title;
    over.mainBodyText = page.body;
    MakeButton(scene, &headline, "SeeScoreButton", {0.0f, -440.0f}, {360.0f, 80.0f},
               "See your score", Style::button, 10)
        .AddListener([&over] { over.OpenGameOverCanvas(); });

    // The score sheet.
    engine::Entity& score = Kit::Node(scene, &overlay, "ScorePage", kScreenCentre);
    Shade(scene, score);
    Kit::Panel(scene, &score, "ScoreSheet", {}, {1200.0f, 960.0f}, Style::panelDark, Style::radius)
        .raycastTarget = false;
    auto& scoreAnimator = score.AddComponent<engine::Animator>();
    auto& scoreSlide = score.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Slide);
    scoreSlide.closedOffset = {1400.0f, 0.0f};
    scoreSlide.openOn = {"TurnPage"};
    scoreSlide.duration = 0.45f;
    over.animCanvas1 = &scoreAnimator;
    Kit::Text(scene, &score, "ScoreTitle", {0.0f, 400.0f}, {1000.0f, 70.0f}, "The final tally",
              kTitleSize, Style::onDark, true);

    const float left = -300.0f;
    const float right = 260.0f;
    over.turnText = &ScoreRow(scene, score, "TurnText", left, 290.0f, "Turns", false);
    over.exitText = &ScoreRow(scene, score, "ExitText", left, 220.0f, "Exits", false);
    over.cashMadeText = &ScoreRow(scene, score, "CashMadeText", left, 150.0f, "Cash made", false);
    over.cashInvestedText =
        &ScoreRow(scene, score, "CashInvestedText", left, 80.0f, "Cash invested", false);
    over.playerLevelText =
        &ScoreRow(scene, score, "PlayerLevelText", left, 10.0f, "Investor level", false);
    over.turnScoreText = &ScoreRow(scene, score, "TurnScoreText", right, 290.0f, "Turns", false);
    over.roiScoreText = &ScoreRow(scene, score, "RoiScoreText", right, 220.0f, "Return", false);
    over.diversityScoreText =
        &ScoreRow(scene, score, "DiversityScoreText", right, 150.0f, "Diversity", false);
    over.exitScoreText = &ScoreRow(scene, score, "ExitScoreText", right, 80.0f, "Exits", false);
    over.totalText = &ScoreRow(scene, score, "TotalText", right, -10.0f, "Score", true);
    over.highScoreText = &ScoreRow(scene, score, "HighScoreText", right, -90.0f, "Best", true);
    Kit::Text(scene, &score, "FiguresHeading", {left + 10.0f, 345.0f}, {500.0f, 44.0f}, "Your firm",
              Style::captionSize, Style::gold, true);
    Kit::Text(scene, &score, "ScoresHeading", {right + 10.0f, 345.0f}, {500.0f, 44.0f}, "Points",
              Style::captionSize, Style::gold, true);

    engine::Button& advert =
        MakeButton(scene, &score, "AdButton", {-280.0f, -250.0f}, {520.0f, 88.0f},
                   "Watch an advert, play on", Style::button, 20);
    pieces.advertButton = &advert.GetEntity().AddComponent<game::RewardedAdsButton>();
    over.AdButton = &advert.GetEntity();

    MakeButton(scene, &score, "SandboxButton", {280.0f, -250.0f}, {520.0f, 88.0f},
               "Keep playing (sandbox)", Style::buttonSecondary, 21)
        .AddListener([&over] {
            over.SandBoxMode();
            over.UnblockCardActions();
            if (over.gameLogic != nullptr) {
                over.gameLogic->UnblockCards();
                over.gameLogic->RestartFromAd();
            }
        });
    MakeButton(scene, &score, "StatsButton", {-280.0f, -360.0f}, {520.0f, 88.0f}, "Firm statistics",
               Style::buttonSecondary, 22)
        .AddListener([&stats] { stats.OpenPlayerStats(); });
    // Until the game has its title menu, the way out of an ended game is a new firm, started
    // the way the menu's new game starts one.
    const bool hasMenu = scene.GetRuntime().SceneIndex("Menu") >= 0;
    MakeButton(scene, &score, "MenuButton", {280.0f, -360.0f}, {520.0f, 88.0f},
               hasMenu ? "Main menu" : "New game", Style::buttonSecondary, 23)
        .AddListener([&scene, &over, hasMenu] {
            if (hasMenu) {
                scene.GetRuntime().LoadScene("Menu");
                return;
            }
            over.StartNewGame();
        });

    headline.SetActive(false);
    score.SetActive(false);
    over.gameOverCanvas = {&headline, &score};
}

void BuildStatsPanel(engine::Scene& scene, engine::Entity& overlay,
                     game::UI_FirmStatsCanvas& stats) {
    engine::Entity& panel = Kit::Node(scene, &overlay, "FirmStatsPanel", kScreenCentre);
    Shade(scene, panel);
    Kit::Panel(scene, &panel, "FirmStatsSheet", {}, {1000.0f, 940.0f}, Style::panelDark,
               Style::radius)
        .raycastTarget = false;
    stats.anim = &Slides(panel, {0.0f, -1080.0f}, {game::UI_FirmStatsCanvas::openTrigger},
                         {game::UI_FirmStatsCanvas::closeTrigger}, true);
    stats.companyTitleLarge = &Kit::Text(scene, &panel, "CompanyTitleLarge", {0.0f, 400.0f},
                                         {900.0f, 70.0f}, "", kTitleSize, Style::onDark, true);
    Kit::Text(scene, &panel, "StatsHeading", {0.0f, 340.0f}, {900.0f, 44.0f}, "Lifetime statistics",
              Style::captionSize, Style::gold, true);

    struct Row {
        const char* name;
        const char* caption;
        engine::Label** target;
    };
    const Row rows[] = {
        {"GamesPlayedText", "Games played", &stats.gamesPlayedText},
        {"ExitsText", "Exits", &stats.exitsText},
        {"TurnsText", "Turns", &stats.turnsText},
        {"HighestLevelText", "Highest level", &stats.highestLevelText},
        {"CashMadeText", "Cash made", &stats.cashMadeText},
        {"CashInvestedText", "Cash invested", &stats.cashInvestedText},
        {"ReturnOnInvestmentText", "Return on investment", &stats.returnOnInvestmentText},
        {"LifestyleWinsText", "Wins by turns", &stats.lifestyleWinsText},
        {"CashWinsText", "Wins by cash", &stats.cashWinsText},
        {"ExitWinsText", "Wins by exits", &stats.exitWinsText},
    };
    float y = 250.0f;
    for (const Row& row : rows) {
        Kit::Text(scene, &panel, std::string(row.name) + "Caption", {-200.0f, y}, {440.0f, 50.0f},
                  row.caption, Style::largeBodySize, Style::panelShade, false, TextAlign::Left);
        *row.target = &Kit::Text(scene, &panel, row.name, {220.0f, y}, {400.0f, 50.0f}, "",
                                 Style::largeBodySize, Style::onDark, true, TextAlign::Right);
        y -= 56.0f;
    }
    stats.companyTitleSmall =
        &Kit::Text(scene, &panel, "CompanyTitleSmall", {-300.0f, -400.0f}, {320.0f, 44.0f}, "",
                   Style::captionSize, Style::panelShade, false, TextAlign::Left);
    MakeButton(scene, &panel, "StatsCloseButton", {0.0f, -400.0f}, {280.0f, 84.0f}, "Close",
               Style::button, 30)
        .AddListener([&stats] { stats.ClosePlayerStats(); });
    stats.playerStatCanvas = &panel;
    panel.SetActive(false);
}

}  // namespace

EconomyPieces BuildEconomyPieces(engine::Scene& scene, engine::Entity& managersRoot,
                                 engine::Entity& canvasRoot, const game::ContentLibrary& library,
                                 const EconomyOptions& options) {
    EconomyPieces pieces;

    auto& portfolio =
        scene.CreateEntity("Portfolio", &managersRoot).AddComponent<game::Portfolio>();
    portfolio.startingCash = options.startingCash;
    portfolio.isTutorialOverride = options.isTutorial;
    pieces.portfolio = &portfolio;

    auto& powerUps = scene.CreateEntity("PowerUps", &managersRoot).AddComponent<game::PowerUps>();
    powerUps.isTutorialOverride = options.isTutorial;
    pieces.powerUps = &powerUps;

    pieces.firmStats =
        &scene.CreateEntity("FirmStats", &managersRoot).AddComponent<game::FirmStats>();

    engine::Entity& overEntity = scene.CreateEntity("GameOverManager", &managersRoot);
    overEntity.AddComponent<engine::AudioSource>();
    auto& over = overEntity.AddComponent<game::GameOverManager>();
    using List = game::ContentLibrary::HeadlineList;
    over.soCashWin = library.Headlines(List::CashWin);
    over.soExitWin = library.Headlines(List::ExitWin);
    over.soTurnWin = library.Headlines(List::TurnsWin);
    over.soLose = library.Headlines(List::Loss);
    pieces.gameOver = &over;

    BuildReadouts(scene, canvasRoot, portfolio, pieces);

    engine::Entity& progress = scene.CreateEntity("LevelUp", &canvasRoot);
    progress.AddComponent<engine::AudioSource>();
    auto& levelUp = progress.AddComponent<game::UI_LevelUp>();
    pieces.levelUp = &levelUp;
    BuildLevelUpPanel(scene, progress, levelUp);

    engine::Entity& overlay =
        Kit::Layer(scene, nullptr, "EconomyOverlay", {}, {}, options.overlaySortOrder);

    BuildNewspaper(scene, overlay, levelUp);

    engine::Entity& statsEntity = scene.CreateEntity("FirmStatsScreen", &overlay);
    auto& stats = statsEntity.AddComponent<game::UI_FirmStatsCanvas>();
    pieces.statsPanel = &stats;

    BuildEndScreen(scene, overlay, over, stats, pieces);
    BuildStatsPanel(scene, overlay, stats);
    return pieces;
}

}  // namespace scenes
