/*
 * Builds the money and progress side of the game scene: manager components under one root,
 * read-outs and the level-up panel on the canvas, and an overlay layer for the newspaper, the
 * end-of-game pages and the statistics. BuildEconomyPieces makes each component before its screen
 * parts, whose builders store pointers to labels, animators and entities in it and whose buttons
 * call back into it. The end pages need the statistics component for a button, yet the statistics
 * panel is built after them so that it lies on top. The components sit on entities apart from the
 * pages, so switching a page off leaves them active.
 */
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
#include "game/progression/RunLog.h"
#include "game/progression/UI_FirmStatsCanvas.h"
#include "game/progression/UI_LevelUp.h"
#include "game/shell/RewardedAdsButton.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/maingame/MainGameLayout.h"
#include "scenes/maingame/TimedClose.h"
#include "scenes/maingame/TimelineBuilder.h"

namespace scenes {
namespace {

using engine::TextAlign;
using engine::Vec2;

using Style = SceneStyle;
using Layout = MainGameLayout;

// Keyboard order of the economy's buttons, after the table's own controls.
constexpr int kFocusBase = 300;

// A figure in a pill along the top: its caption on the left, the figure on the right.
struct Readout {
    static constexpr float margin = 20.0f;
    static constexpr float captionWidth = 120.0f;
    static constexpr float textHeight = 60.0f;
    static constexpr TextStyle captionText = Style::caption.In(Style::panelShade).Left();
    static constexpr TextStyle valueText =
        Style::body.Sized(Style::readoutSize).In(Style::onDark).Bold().Right();
};

// The red badge of a failing company, from its centre.
struct FailFlag {
    // The sign starts at -87 and the word's box ends at 87, which keeps the pair centred on the
    // badge.
    static constexpr Box mark{{-62.0f, 0.0f}, {50.0f, 60.0f}};
    static constexpr Box text{{22.0f, 0.0f}, {130.0f, 60.0f}};
    static constexpr TextStyle markText = Style::title.Sized(Style::nameSize).In(Style::onDark);
    static constexpr TextStyle wordText = Style::caption.In(Style::onDark).Bold().Left();
};

// The level-up panel, from its centre: the title, the new level and what it cost, then the
// gift's badge with its count under it.
struct LevelUp {
    static constexpr float width = 400.0f;
    static constexpr Column text{-width * 0.5f, width};
    // Rows are a centre and a height, so from the top the title takes 150 to 94, the level 90 to
    // 42 and the cost 42 to -2. The badge follows from -26 to -98.
    static constexpr Row titleRow{122.0f, 56.0f};
    static constexpr Row levelRow{66.0f, 48.0f};
    static constexpr Row costRow{20.0f, 44.0f};
    static constexpr Vec2 badgesCentre{0.0f, -62.0f};
    static constexpr float badgeGap = 8.0f;
    static constexpr Vec2 badgeSize{72.0f, 72.0f};
    // Measured from the badge, not from the panel. With the badge centred at -62 the count is
    // centred at -126, and its top edge lies 8 under the badge.
    static constexpr Box count{{0.0f, -64.0f}, {76.0f, 40.0f}};
    // Off the right edge of the screen while closed.
    static constexpr Vec2 closedOffset{640.0f, 0.0f};
};

// A front page on the art library's newspaper, from the page's centre: its masthead stays,
// the headline takes the blank band under the rules, and a sheet of plain paper over the
// printed columns carries the story.
struct FrontPage {
    // The top edge is at 15.5, where the rule covers it, and the bottom at -481.5, so the story (5
    // to -375) and the button (-400 to -480) both lie on plain paper. The numbers fit the picture
    // as stretched to Layout::frontPageSize, so they have to change with that size.
    static constexpr Box sheet{{0.0f, -233.0f}, {694.0f, 497.0f}};
    static constexpr Box rule{{0.0f, 16.0f}, {694.0f, 2.0f}};
    static constexpr Box headline{{0.0f, 172.0f}, {720.0f, 290.0f}};
    static constexpr Box story{{0.0f, -185.0f}, {660.0f, 380.0f}};
    static constexpr Box button{{0.0f, -440.0f}, {300.0f, 80.0f}};
    static constexpr Box wideButton = button.Resized({360.0f, 80.0f});
    static constexpr TextStyle headlineText =
        Style::title.Sized(Style::headlineSize).ShrinksTo(36.0f);
    static constexpr TextStyle storyText = Style::body.Left().Top();
};

// The score sheet, from its centre: the firm's figures on the left and the points on the
// right, each a caption and a figure, and the four ways on under them.
struct Score {
    static constexpr Row titleRow{400.0f, 70.0f};
    static constexpr float titleWidth = 1000.0f;
    // Left edge, column width and gap: the sides run from -540 to -40 and from 40 to 540. The
    // buttons' grid has wider columns and half the gap, but it ends at 540 as well, so the two
    // line up at both edges.
    static constexpr ColumnGrid sides{-540.0f, 500.0f, 80.0f};
    static constexpr float captionWidth = 300.0f;
    static constexpr Row headingRow{345.0f, 44.0f};
    static constexpr float firstRowY = 290.0f;
    static constexpr float rowStep = 70.0f;
    static constexpr float rowHeight = 56.0f;
    // The points have four rows against the figures' five, the last of them at 80, so the total
    // can stand at -10 without touching a points row.
    static constexpr float totalY = -10.0f;
    static constexpr float bestY = -90.0f;
    static constexpr ColumnGrid buttons{-540.0f, 520.0f, 40.0f};
    static constexpr Row upperButtons{-250.0f, 88.0f};
    static constexpr Row lowerButtons{-360.0f, 88.0f};
    static constexpr Vec2 closedOffset{1400.0f, 0.0f};
    static constexpr TextStyle headingText = Style::caption.In(Style::gold).Bold();
};

// The statistics sheet, from its centre: the firm's name, then one row per figure.
struct Stats {
    static constexpr Box title{{0.0f, 400.0f}, {900.0f, 70.0f}};
    static constexpr Box heading{{0.0f, 340.0f}, {900.0f, 44.0f}};
    static constexpr Column caption{-420.0f, 440.0f};
    static constexpr Column figure{20.0f, 400.0f};
    // Row i is centred at 250 - 56 * i, which puts the tenth at -254. One more row would end at
    // -335, still above the close button's top edge at -358, but a second would run into the
    // button.
    static constexpr float firstRowY = 250.0f;
    static constexpr float rowStep = 56.0f;
    static constexpr float rowHeight = 50.0f;
    // Ends at -140, exactly where the close button begins, so neither can grow towards the other
    // without an overlap.
    static constexpr Box firmName{{-280.0f, -400.0f}, {280.0f, 44.0f}};
    static constexpr Box close{{0.0f, -400.0f}, {280.0f, 84.0f}};
};

// Every button made in these builders goes through here, so its order counts from kFocusBase. Each
// page starts at its own ten (0 newspaper, 10 front page, 20 to 23 score sheet, 30 statistics),
// which leaves room to add a button without renumbering the other pages.
engine::Button& MakeButton(const SceneKit& kit, engine::Entity* parent, const std::string& name,
                           const Box& box, const std::string& text, const ButtonStyle& style,
                           int order) {
    return kit.Button(
        parent,
        {.name = name, .box = box, .text = text, .style = style, .focusOrder = kFocusBase + order});
}

// A full-screen dimmer that also keeps the pointer off the table under a modal page.
void Shade(const SceneKit& kit, engine::Entity& page) {
    // The dimmer is a child of the page, so the page's own offset has to be taken off again: for a
    // page at (0, -30) the box moves by (0, 30) and covers the screen once more. This needs the
    // page to be placed already and its parent to sit at the screen's centre. Call it before
    // adding the page's contents, or it would be drawn over them.
    kit.Panel(&page, {.name = page.Name() + "Shade",
                      .box = ScreenLayout::screen.Moved(Vec2{} - page.localPosition),
                      .style = Style::Flat(Style::pageShade),
                      .catchesPointer = true});
}

// Puts an animator and a slide motion on the same entity and returns the animator, which the
// owning component keeps to drive the page. The two lists hold the names that open and close it,
// and either may be empty: the newspaper has no opening name because it opens when activated.
// closedOffset is how far from its place the entity rests while closed.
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

// What a read-out's owner needs later: the label to write the figure to, and the pill's animator.
// Both belong to the pill's entities, and this only points at them.
struct ReadoutPieces {
    engine::Label* value;
    engine::Animator* pulse;
};

// The animator handed back is the one ReadoutPill sets up for the "UpdateStat" trigger, as none is
// added here.
ReadoutPieces MakeReadout(const SceneKit& kit, engine::Entity& parent, const std::string& name,
                          const Box& box, const std::string& caption) {
    engine::Entity& e =
        kit.ReadoutPill(&parent, {.name = name, .box = box, .pulseTrigger = "UpdateStat"});
    const Row row{0.0f, Readout::textHeight};
    // On a pill 300 wide the caption runs from -130 to -10 and the figure from there to 130. Both
    // ends keep the margin of 20, and only the figure's column grows with the pill.
    const Column captionColumn{-box.size.x * 0.5f + Readout::margin, Readout::captionWidth};
    const Column valueColumn{captionColumn.Right(),
                             box.size.x - Readout::captionWidth - 2.0f * Readout::margin};
    kit.Text(&e, {.name = name + "Caption",
                  .box = captionColumn.At(row),
                  .text = caption,
                  .style = Readout::captionText});
    engine::Label& value = kit.Text(
        &e, {.name = name + "Value", .box = valueColumn.At(row), .style = Readout::valueText});
    return {&value, e.GetComponent<engine::Animator>()};
}

void BuildReadouts(engine::Scene& scene, engine::Entity& canvasRoot, game::Portfolio& portfolio,
                   EconomyPieces& pieces) {
    const SceneKit kit(scene);
    // One node holds the three pills and the failure badge, so whoever has pieces.readouts can
    // treat them as a group.
    engine::Entity& root = kit.Node(&canvasRoot, {.name = "Readouts"});
    pieces.readouts = &root;

    const ReadoutPieces value =
        MakeReadout(kit, root, "ValueReadout", Layout::valueReadout, "Holdings");
    const ReadoutPieces cash = MakeReadout(kit, root, "CashReadout", Layout::cashReadout, "Cash");
    const ReadoutPieces turn = MakeReadout(kit, root, "TurnsReadout", Layout::turnsReadout, "Turn");
    portfolio.portfolioValueText = value.value;
    portfolio.portfolioValueAnim = value.pulse;
    portfolio.cashText = cash.value;
    portfolio.cashAnim = cash.pulse;
    portfolio.turnsText = turn.value;
    portfolio.turnsAnim = turn.pulse;

    // A red badge with a warning sign and a word, so the warning does not rest on colour alone.
    engine::Entity& flag =
        kit.Panel(&root,
                  {.name = "FailFlag",
                   .box = Layout::failFlag,
                   .style = Style::Flat(Style::loss).Rounded(Layout::failFlag.size.y * 0.5f)})
            .GetEntity();
    kit.Text(
        &flag,
        {.name = "FailFlagMark", .box = FailFlag::mark, .text = "!", .style = FailFlag::markText});
    kit.Text(&flag, {.name = "FailFlagText",
                     .box = FailFlag::text,
                     .text = "Failing",
                     .style = FailFlag::wordText});
    portfolio.failFlag = &flag;
}

// Gift badges in the order of UI_LevelUp's counters, with their boost pictures (by boost kind:
// 0 pivot, 1 exit, 2 incubator, 3 team, 4 market).
struct BadgeDesign {
    // Names the badge's entity and, with "Text" added, the label of its count, as in ExitUp and
    // ExitUpText.
    const char* name;
    int boostPicture;
};
// The position in this list decides which UI_LevelUp field a badge ends up in, and the number only
// picks its picture. PivotUp stands at index 3, so it becomes levelUp.pivotUp, but it shows
// "icon/boost/0".
constexpr BadgeDesign kBadges[] = {
    {"ExitUp", 1}, {"ValueUp", 2}, {"TeamUp", 3}, {"PivotUp", 0}, {"MarketUp", 4},
};

// The canvasRoot passed in is the entity that carries UI_LevelUp, so the panel becomes its child.
// The panel is never switched off here: while closed it rests at its offset to the right.
void BuildLevelUpPanel(engine::Scene& scene, engine::Entity& canvasRoot,
                       game::UI_LevelUp& levelUp) {
    const SceneKit kit(scene);
    engine::Entity& panel =
        kit.Panel(&canvasRoot,
                  {.name = "LevelUpPanel", .box = Layout::levelUpPanel, .style = Style::card})
            .GetEntity();
    // No closing name is given, and opensOnActivate is false because the panel is active from the
    // start and must wait for its state. The TimedClose below gets the same state name with a hold
    // of 3.5 seconds.
    levelUp.anim = &Slides(panel, LevelUp::closedOffset, {game::UI_LevelUp::panelState}, {}, false);
    auto& timer = panel.AddComponent<TimedClose>();
    timer.openName = game::UI_LevelUp::panelState;
    timer.holdSeconds = 3.5f;

    kit.Text(&panel, {.name = "LevelUpTitle",
                      .box = LevelUp::text.At(LevelUp::titleRow),
                      .text = "Level up!",
                      .style = Style::heading});
    levelUp.levelText = &kit.Text(&panel, {.name = "LevelText",
                                           .box = LevelUp::text.At(LevelUp::levelRow),
                                           .style = Style::largeBody});
    levelUp.costText = &kit.Text(
        &panel,
        {.name = "CostText", .box = LevelUp::text.At(LevelUp::costRow), .style = Style::caption});

    // The gift holds one kind, so the row centres whichever badge is shown.
    engine::Entity& row = kit.Node(&panel, {.name = "Badges", .box = {LevelUp::badgesCentre, {}}});
    row.AddComponent<engine::LayoutGroup>().spacing = LevelUp::badgeGap;
    // The array sizes, the loop's bound and the assignments after it all rely on kBadges having
    // five entries, so a new badge means changing them together.
    engine::Entity* badges[5] = {};
    engine::Label* labels[5] = {};
    for (int i = 0; i < 5; ++i) {
        const BadgeDesign& design = kBadges[i];
        engine::Entity& badge =
            kit.Picture(&row, {.name = design.name,
                               .box = {{}, LevelUp::badgeSize},
                               .sprite = "icon/boost/" + std::to_string(design.boostPicture)})
                .GetEntity();
        labels[i] = &kit.Text(&badge, {.name = std::string(design.name) + "Text",
                                       .box = LevelUp::count,
                                       .style = Style::caption.In(Style::ink).Bold()});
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

struct FrontPageText {
    engine::Label* title;
    engine::Label* body;
};

// Shared by the newspaper and the end-of-game front page, with the prefix keeping their entities'
// names apart. The pieces are made from back to front: the picture, the plain sheet that hides its
// print, the rule, and then the texts. The picture gives up its aspect to fill the page exactly,
// because the boxes in FrontPage are measured against that size. Both labels come back empty for
// the owner to fill.
FrontPageText MakeFrontPage(const SceneKit& kit, engine::Entity& page, const std::string& prefix) {
    kit.Picture(&page, {.name = prefix + "Page",
                        .box = {{}, Layout::frontPageSize},
                        .sprite = "newspaper/page",
                        .keepsAspect = false});
    kit.Panel(&page, {.name = prefix + "Sheet",
                      .box = FrontPage::sheet,
                      .style = Style::Flat(Style::newsprint)});
    kit.Panel(&page,
              {.name = prefix + "Rule", .box = FrontPage::rule, .style = Style::Flat(Style::ink)});
    engine::Label& title = kit.Text(
        &page,
        {.name = prefix + "Title", .box = FrontPage::headline, .style = FrontPage::headlineText});
    engine::Label& body = kit.Text(
        &page, {.name = prefix + "Body", .box = FrontPage::story, .style = FrontPage::storyText});
    return {&title, &body};
}

void BuildNewspaper(engine::Scene& scene, engine::Entity& overlay, game::UI_LevelUp& levelUp) {
    const SceneKit kit(scene);
    engine::Entity& paper = kit.Node(
        &overlay, {.name = "Newspaper", .box = {Layout::pageCentre, Layout::frontPageSize}});
    Shade(kit, paper);
    // The closed place is a full screen height below, so the page rises from the bottom edge. It
    // has a closing name but no opening one: activating the entity is what opens it.
    levelUp.paperAnim = &Slides(paper, {0.0f, -ScreenLayout::size.y}, {},
                                {game::UI_LevelUp::closePaperState}, true);
    const FrontPageText page = MakeFrontPage(kit, paper, "Newspaper");
    levelUp.newspaperTitle = page.title;
    levelUp.newspaperBody = page.body;
    engine::Button& close =
        MakeButton(kit, &paper, "NewspaperClose", FrontPage::button, "Close", Style::pill, 0);
    close.AddListener([&levelUp] { levelUp.ClosePaper(); });
    levelUp.newsPaper = &paper;
    // Switched off once it is complete, so that a later activation starts the slide.
    paper.SetActive(false);
}

// Makes a caption and a figure on one line and returns the figure's label, still without text. On
// the left side, which starts at -540 and is 500 wide, the caption takes -540 to -240 and the
// figure the remaining 200 up to -40. Strong rows use the heading style and gold, for the total
// and the best score.
engine::Label& ScoreRow(const SceneKit& kit, engine::Entity& page, const std::string& name,
                        const Column& side, float y, const std::string& caption, bool isStrong) {
    const TextStyle text = isStrong ? Style::heading : Style::largeBody;
    const Row row{y, Score::rowHeight};
    kit.Text(&page, {.name = name + "Caption",
                     .box = Column{side.left, Score::captionWidth}.At(row),
                     .text = caption,
                     .style = text.In(Style::panelShade).Left()});
    return kit.Text(
        &page,
        {.name = name,
         .box = Column{side.left + Score::captionWidth, side.width - Score::captionWidth}.At(row),
         .style = text.In(isStrong ? Style::gold : Style::onDark).Bold().Right()});
}

// Builds the two pages of an ended game, the front page and then the score sheet it leads to, and
// hands their labels to the GameOverManager. The stats component has to exist by now because a
// button calls it, but its panel may still be unbuilt: the call is made only when the button is
// pressed.
void BuildEndScreen(engine::Scene& scene, engine::Entity& overlay, game::GameOverManager& over,
                    game::UI_FirmStatsCanvas& stats, EconomyPieces& pieces) {
    const SceneKit kit(scene);
    // The front page.
    engine::Entity& headline = kit.Node(
        &overlay, {.name = "HeadlinePage", .box = {Layout::pageCentre, Layout::frontPageSize}});
    Shade(kit, headline);
    // This page fades in place, so no offset is set, and it is given no trigger names here, unlike
    // the score sheet.
    auto& headlineFade = headline.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    headlineFade.duration = 0.5f;
    const FrontPageText page = MakeFrontPage(kit, headline, "Headline");
    over.headlineText1 = page.title;
    over.mainBodyText = page.body;
    MakeButton(kit, &headline, "SeeScoreButton", FrontPage::wideButton, "See your score",
               Style::pill, 10)
        .AddListener([&over] { over.OpenGameOverCanvas(); });

    // The score sheet.
    engine::Entity& score =
        kit.Node(&overlay, {.name = "ScorePage", .box = {Layout::pageCentre, {}}});
    Shade(kit, score);
    kit.Panel(&score,
              {.name = "ScoreSheet", .box = {{}, Layout::scoreSheetSize}, .style = Style::sheet});
    auto& scoreAnimator = score.AddComponent<engine::Animator>();
    auto& scoreSlide = score.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Slide);
    scoreSlide.closedOffset = Score::closedOffset;
    // The manager receives the animator as animCanvas1, and "TurnPage" is the name that brings the
    // sheet in from the right. The two have to agree on it, or the sheet stays at its offset.
    scoreSlide.openOn = {"TurnPage"};
    scoreSlide.duration = 0.45f;
    over.animCanvas1 = &scoreAnimator;
    kit.Text(&score,
             {.name = "ScoreTitle",
              .box = Column{-Score::titleWidth * 0.5f, Score::titleWidth}.At(Score::titleRow),
              .text = "The final tally",
              .style = Style::pageTitle});

    const Column left = Score::sides[0];
    const Column right = Score::sides[1];
    // Gives 290, 220, 150, 80 and 10 for rows 0 to 4. Both sides use it, so their rows stay level.
    auto rowY = [](int i) { return Score::firstRowY - Score::rowStep * static_cast<float>(i); };
    over.turnText = &ScoreRow(kit, score, "TurnText", left, rowY(0), "Turns", false);
    over.exitText = &ScoreRow(kit, score, "ExitText", left, rowY(1), "Exits", false);
    over.cashMadeText = &ScoreRow(kit, score, "CashMadeText", left, rowY(2), "Cash made", false);
    over.cashInvestedText =
        &ScoreRow(kit, score, "CashInvestedText", left, rowY(3), "Cash invested", false);
    over.playerLevelText =
        &ScoreRow(kit, score, "PlayerLevelText", left, rowY(4), "Investor level", false);
    // The captions "Turns" and "Exits" appear on both sides: the left label shows the firm's
    // figure and the right one the points, told apart by the headings above the columns.
    over.turnScoreText = &ScoreRow(kit, score, "TurnScoreText", right, rowY(0), "Turns", false);
    over.roiScoreText = &ScoreRow(kit, score, "RoiScoreText", right, rowY(1), "Return", false);
    over.diversityScoreText =
        &ScoreRow(kit, score, "DiversityScoreText", right, rowY(2), "Diversity", false);
    over.exitScoreText = &ScoreRow(kit, score, "ExitScoreText", right, rowY(3), "Exits", false);
    over.totalText = &ScoreRow(kit, score, "TotalText", right, Score::totalY, "Score", true);
    over.highScoreText = &ScoreRow(kit, score, "HighScoreText", right, Score::bestY, "Best", true);
    kit.Text(&score, {.name = "FiguresHeading",
                      .box = left.At(Score::headingRow),
                      .text = "Your firm",
                      .style = Score::headingText});
    kit.Text(&score, {.name = "ScoresHeading",
                      .box = right.At(Score::headingRow),
                      .text = "Points",
                      .style = Score::headingText});

    engine::Button& advert =
        MakeButton(kit, &score, "AdButton", Score::buttons[0].At(Score::upperButtons),
                   "Watch an advert, play on", Style::pill, 20);
    // This button gets no listener here, unlike its neighbours. The advert component sits on the
    // button's own entity, and the manager gets that entity as AdButton.
    pieces.advertButton = &advert.GetEntity().AddComponent<game::RewardedAdsButton>();
    over.AdButton = &advert.GetEntity();

    MakeButton(kit, &score, "SandboxButton", Score::buttons[1].At(Score::upperButtons),
               "Keep playing (sandbox)", Style::secondaryPill, 21)
        .AddListener([&over] {
            // The manager changes to sandbox mode and frees the card actions before the turn cycle
            // is resumed. gameLogic is read when the button is pressed, not when the scene is
            // built, so it can be set after this function, and with none set only the manager's
            // part runs. The cycle resumes through RestartFromAd although no advert is involved on
            // this path.
            over.SandBoxMode();
            over.UnblockCardActions();
            if (over.gameLogic != nullptr) {
                over.gameLogic->UnblockCards();
                over.gameLogic->RestartFromAd();
            }
        });
    MakeButton(kit, &score, "StatsButton", Score::buttons[0].At(Score::lowerButtons),
               "Firm statistics", Style::secondaryPill, 22)
        .AddListener([&stats] { stats.OpenPlayerStats(); });
    // The way out of an ended game is the title menu, behind the scene flow's transition.
    MakeButton(kit, &score, "MenuButton", Score::buttons[1].At(Score::lowerButtons), "Main menu",
               Style::secondaryPill, 23)
        .AddListener([&over] { over.LeaveToMenu(); });

    BuildTimeline(scene, overlay, score);

    headline.SetActive(false);
    score.SetActive(false);
    // The order follows the player's way through the pages, the front page first and the score
    // sheet second. Keep it if a page is added.
    over.gameOverCanvas = {&headline, &score};
}

// Builds the sheet and fills in the pointers of a component that lives on another entity, so that
// component can still open the sheet after the last line has switched it off.
void BuildStatsPanel(engine::Scene& scene, engine::Entity& overlay,
                     game::UI_FirmStatsCanvas& stats) {
    const SceneKit kit(scene);
    engine::Entity& panel =
        kit.Node(&overlay, {.name = "FirmStatsPanel", .box = {Layout::pageCentre, {}}});
    Shade(kit, panel);
    kit.Panel(
        &panel,
        {.name = "FirmStatsSheet", .box = {{}, Layout::statsSheetSize}, .style = Style::sheet});
    // Both ways of opening are set, the trigger and the activation, because the panel starts
    // inactive.
    stats.anim =
        &Slides(panel, {0.0f, -ScreenLayout::size.y}, {game::UI_FirmStatsCanvas::openTrigger},
                {game::UI_FirmStatsCanvas::closeTrigger}, true);
    stats.companyTitleLarge = &kit.Text(
        &panel, {.name = "CompanyTitleLarge", .box = Stats::title, .style = Style::pageTitle});
    kit.Text(&panel, {.name = "StatsHeading",
                      .box = Stats::heading,
                      .text = "Lifetime statistics",
                      .style = Score::headingText});

    // One line of the sheet: the target is the address of the component's own label pointer, so
    // the loop can store each new label straight into the right field.
    struct Figure {
        const char* name;
        const char* caption;
        engine::Label** target;
    };
    // The order here is the order from top to bottom. A new figure needs only a line in this table
    // and a label field in UI_FirmStatsCanvas, as long as there is room above the close button.
    const Figure rows[] = {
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
    float y = Stats::firstRowY;
    for (const Figure& row : rows) {
        const Row place{y, Stats::rowHeight};
        kit.Text(&panel, {.name = std::string(row.name) + "Caption",
                          .box = Stats::caption.At(place),
                          .text = row.caption,
                          .style = Style::largeBody.In(Style::panelShade).Left()});
        *row.target =
            &kit.Text(&panel, {.name = row.name,
                               .box = Stats::figure.At(place),
                               .style = Style::largeBody.In(Style::onDark).Bold().Right()});
        // Stepping by 56 with rows 50 high leaves a gap of 6 between neighbours.
        y -= Stats::rowStep;
    }
    stats.companyTitleSmall =
        &kit.Text(&panel, {.name = "CompanyTitleSmall",
                           .box = Stats::firmName,
                           .style = Style::caption.In(Style::panelShade).Left()});
    MakeButton(kit, &panel, "StatsCloseButton", Stats::close, "Close", Style::pill, 30)
        .AddListener([&stats] { stats.ClosePlayerStats(); });
    stats.playerStatCanvas = &panel;
    panel.SetActive(false);
}

}  // namespace

// Returns plain pointers to components and entities that live in the scene, so they are good only
// as long as those are. The managers go under managersRoot, while the read-outs and the level-up
// go under canvasRoot.
EconomyPieces BuildEconomyPieces(engine::Scene& scene, engine::Entity& managersRoot,
                                 engine::Entity& canvasRoot, const game::ContentLibrary& library,
                                 const EconomyOptions& options) {
    EconomyPieces pieces;

    auto& portfolio =
        scene.CreateEntity("Portfolio", &managersRoot).AddComponent<game::Portfolio>();
    // The options are written after AddComponent has returned, so the constructor of Portfolio
    // runs without them and cannot depend on their values.
    portfolio.startingCash = options.startingCash;
    portfolio.runningCosts = options.runningCosts;
    portfolio.isTutorialOverride = options.isTutorial;
    pieces.portfolio = &portfolio;

    auto& powerUps = scene.CreateEntity("PowerUps", &managersRoot).AddComponent<game::PowerUps>();
    powerUps.isTutorialOverride = options.isTutorial;
    pieces.powerUps = &powerUps;

    pieces.firmStats =
        &scene.CreateEntity("FirmStats", &managersRoot).AddComponent<game::FirmStats>();
    // The run log is the one manager here that is not recorded in the returned pieces.
    scene.CreateEntity("RunLog", &managersRoot).AddComponent<game::RunLog>();

    engine::Entity& overEntity = scene.CreateEntity("GameOverManager", &managersRoot);
    overEntity.AddComponent<engine::AudioSource>();
    auto& over = overEntity.AddComponent<game::GameOverManager>();
    using List = game::ContentLibrary::HeadlineList;
    // One list of headlines for each way a game can end: three kinds of win, by cash, exits or
    // turns, and the loss.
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

    // With no parent the overlay is a root layer of its own, so its place over the other layers
    // depends on the sort order in the options and not on canvasRoot.
    engine::Entity& overlay = SceneKit(scene).Layer(
        nullptr, {.name = "EconomyOverlay", .sortOrder = options.overlaySortOrder});

    BuildNewspaper(scene, overlay, levelUp);

    // The component gets an entity of its own instead of sitting on the panel, because the panel
    // is switched off while closed. It is made before the end pages, which take a reference to it.
    engine::Entity& statsEntity = scene.CreateEntity("FirmStatsScreen", &overlay);
    auto& stats = statsEntity.AddComponent<game::UI_FirmStatsCanvas>();
    pieces.statsPanel = &stats;

    BuildEndScreen(scene, overlay, over, stats, pieces);
    // Built after the score sheet on the same overlay, so that the statistics opened from its
    // button are drawn over it.
    BuildStatsPanel(scene, overlay, stats);
    return pieces;
}

}  // namespace scenes
