#include "scenes/maingame/CoreBuilder.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/input/HitArea.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/Slider.h"
#include "game/content/ContentLibrary.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/core/ROISlider.h"
#include "game/core/UICompanyCard.h"
#include "game/core/UI_InvestmentNotice.h"
#include "game/core/UI_InvestmentSlider.h"
#include "game/core/UI_PitchDeck.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"

namespace scenes {

namespace {

using engine::Colour;
using engine::Entity;
using engine::Scene;
using engine::Vec2;
using Kit = SceneKit;
using Style = SceneStyle;

constexpr const char* kPitchCardTemplate = "PitchCard";
constexpr int kTraitBadges = 11;
constexpr int kSpecialisms = 4;

// The sector's name on a pitch, in the green of the sector charts.
constexpr Colour kSector = Colour::Rgb(74, 144, 112);

// The turn cycle's labels shrink further than the house text before they give up: a card
// holds a lot of writing in little room.
struct TextStyle {
    float fontSize = 28.0f;
    bool bold = false;
    Colour colour = Style::ink;
    engine::TextAlign align = engine::TextAlign::Centre;
    float minFontSize = 18.0f;
};

engine::Label& MakeLabel(Scene& scene, Entity& parent, const std::string& name, Vec2 place,
                         Vec2 size, const TextStyle& style, const std::string& text = "") {
    engine::Label& label = Kit::Text(scene, &parent, name, place, size, text, style.fontSize,
                                     style.colour, style.bold, style.align);
    label.minFontSize = style.minFontSize;
    return label;
}

// A caption over a value, both left-aligned in a column; returns the value's label.
engine::Label& MakeReadout(Scene& scene, Entity& parent, const std::string& name, Vec2 place,
                           float width, const std::string& caption) {
    TextStyle captionStyle{24.0f, false, Style::inkSoft, engine::TextAlign::Left};
    MakeLabel(scene, parent, name + "Caption", place + Vec2{0.0f, 26.0f}, {width, 34.0f},
              captionStyle, caption);
    TextStyle valueStyle{34.0f, true, Style::ink, engine::TextAlign::Left};
    return MakeLabel(scene, parent, name, place - Vec2{0.0f, 14.0f}, {width, 46.0f}, valueStyle);
}

Entity& BuildPitchCard(Scene& scene, Entity* parent) {
    Entity& card = scene.CreateEntity(kPitchCardTemplate, parent);
    card.size = CoreLayout::cardSize;
    engine::Canvas& canvas = card.AddComponent<engine::Canvas>();
    canvas.isScreenSpace = false;
    card.AddComponent<engine::HitArea>();
    card.AddComponent<engine::Animator>();
    engine::Focusable& focus = card.AddComponent<engine::Focusable>();
    focus.isDraggable = true;
    focus.order = 10;
    card.AddComponent<game::CardLogic>();
    game::UICompanyCard& face = card.AddComponent<game::UICompanyCard>();

    // World units: the card is 320 x 462 reference pixels; fonts are in reference pixels. The
    // face has a coloured header band (the top 1.06 units) and a pale foot band (0.49).
    const float w = CoreLayout::cardSize.x;
    Kit::Picture(scene, &card, "Face", {}, CoreLayout::cardSize, "card/face/pitch").preserveAspect =
        false;
    face.companyStage = &MakeLabel(scene, card, "CompanyStage", {0.0f, 2.06f}, {w - 0.9f, 0.3f},
                                   {24.0f, false, Style::onDark});
    face.companyName = &MakeLabel(scene, card, "CompanyName", {-0.1f, 1.62f}, {w - 0.7f, 0.5f},
                                  {38.0f, true, Style::onDark, engine::TextAlign::Centre, 24.0f});
    const float portraitX[3] = {-0.95f, 0.0f, 0.95f};
    engine::Image** portraits[3] = {&face.ceoSpriteR, &face.cooSpriteR, &face.ctoSpriteR};
    engine::Label** names[3] = {&face.ceoFirstName, &face.cooFirstName, &face.ctoFirstName};
    const char* roles[3] = {"Ceo", "Coo", "Cto"};
    for (int i = 0; i < 3; ++i) {
        const std::string role = roles[i];
        *portraits[i] = &Kit::Picture(scene, &card, role + "Portrait", {portraitX[i], 0.78f},
                                      {0.62f, 0.62f}, "");
        *names[i] = &MakeLabel(scene, card, role + "FirstName", {portraitX[i], 0.32f},
                               {0.92f, 0.28f}, {24.0f, false, Style::ink});
    }
    face.companySummary =
        &MakeLabel(scene, card, "CompanySummary", {0.0f, -0.52f}, {w - 0.3f, 1.3f},
                   {28.0f, false, Style::ink, engine::TextAlign::Centre, 20.0f});
    face.marketSector = &MakeLabel(scene, card, "MarketSector", {0.0f, -1.45f}, {w - 0.3f, 0.32f},
                                   {26.0f, true, kSector});
    face.investmentCost = &MakeLabel(scene, card, "InvestmentCost", {0.0f, -2.06f},
                                     {w - 0.3f, 0.42f}, {30.0f, true, Style::ink});
    return card;
}

void BuildPitchDeck(Scene& scene, Entity& canvasRoot, CorePieces& pieces, game::GameLogic& logic) {
    Entity& panel =
        Kit::Layer(scene, &canvasRoot, "PitchDeckPanel", {960.0f, 540.0f}, {1920.0f, 1080.0f}, 20);
    engine::Image& dim = panel.AddComponent<engine::Image>();
    dim.colour = Colour{0.0f, 0.0f, 0.0f, 0.45f};
    dim.raycastTarget = false;
    panel.AddComponent<engine::Animator>();
    engine::AnimatorMotion& fade =
        panel.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    fade.closeOn = {"CloseCanvas"};
    fade.duration = 0.3f;
    game::UI_PitchDeck& deck = panel.AddComponent<game::UI_PitchDeck>();
    logic.pitchCanvas = &panel;
    pieces.pitchDeck = &deck;

    // The deck itself: a cream card of 1500 x 880 over the table (centred at x = 1060).
    const Vec2 centre{CoreLayout::tableCentrePx - 960.0f, -20.0f};
    Entity& body = Kit::Node(scene, &panel, "Deck", centre, {1500.0f, 880.0f});
    engine::Image& bodyImage = body.AddComponent<engine::Image>("ui/panel");
    bodyImage.colour = Style::panel;
    engine::AnimatorMotion& slide =
        body.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Slide);
    slide.closedOffset = {0.0f, -1080.0f};
    slide.duration = 0.35f;

    // Left column: the company.
    const float left = -730.0f;
    const float colW = 460.0f;
    auto leftText = [&](const std::string& name, float y, float h, const TextStyle& s) {
        return &MakeLabel(scene, body, name, {left + colW * 0.5f, y}, {colW, h}, s);
    };
    deck.companyName = leftText("CompanyName", 390.0f, 64.0f,
                                {48.0f, true, Style::ink, engine::TextAlign::Left, 28.0f});
    deck.marketSector =
        leftText("MarketSector", 338.0f, 40.0f, {30.0f, true, kSector, engine::TextAlign::Left});
    deck.companySummary = leftText("CompanySummary", 222.0f, 180.0f,
                                   {30.0f, false, Style::ink, engine::TextAlign::Left, 22.0f});
    const float lx = left + colW * 0.25f;
    const float rx = left + colW * 0.75f;
    deck.businessModel = &MakeReadout(scene, body, "BusinessModel", {lx, 60.0f},
                                      colW * 0.5f - 10.0f, "Business model");
    deck.productFit = &MakeReadout(scene, body, "ProductFit", {rx, 60.0f}, colW * 0.5f - 10.0f,
                                   "Product fit / 10");
    deck.burn =
        &MakeReadout(scene, body, "Burn", {lx, -50.0f}, colW * 0.5f - 10.0f, "Runway (turns)");
    deck.businessTurns = &MakeReadout(scene, body, "BusinessTurns", {rx, -50.0f},
                                      colW * 0.5f - 10.0f, "Trading for");
    MakeLabel(scene, body, "IpCaption", {left + colW * 0.5f, -146.0f}, {colW, 34.0f},
              {24.0f, false, Style::inkSoft, engine::TextAlign::Left}, "Intellectual property");
    deck.ip1 = &Kit::Picture(scene, &body, "Ip1", {left + 50.0f, -214.0f}, {84.0f, 84.0f}, "");
    deck.ip2 = &Kit::Picture(scene, &body, "Ip2", {left + 150.0f, -214.0f}, {84.0f, 84.0f}, "");
    MakeLabel(scene, body, "BoostCaption", {left + colW * 0.5f, -286.0f}, {colW, 34.0f},
              {24.0f, false, Style::inkSoft, engine::TextAlign::Left}, "Boosts");
    deck.accelerator = &Kit::Picture(scene, &body, "Accelerator", {left + 50.0f, -352.0f},
                                     {84.0f, 84.0f}, "icon/boost/value");
    deck.exitExpert = &Kit::Picture(scene, &body, "ExitExpert", {left + 150.0f, -352.0f},
                                    {84.0f, 84.0f}, "icon/boost/exit");
    deck.sectorBoost = &Kit::Picture(scene, &body, "SectorBoost", {left + 250.0f, -352.0f},
                                     {84.0f, 84.0f}, "icon/boost/market");

    // Middle column: the terms of the round and the market.
    const float mid = -230.0f;
    const float midW = 460.0f;
    deck.preMoneyValue = &MakeReadout(scene, body, "PreMoneyValue", {mid + midW * 0.5f, 370.0f},
                                      midW, "Pre-money value");
    deck.roundValueText =
        &MakeReadout(scene, body, "RoundValue", {mid + midW * 0.5f, 270.0f}, midW, "Funding round");
    deck.equityOffered = &MakeReadout(scene, body, "EquityOffered", {mid + midW * 0.5f, 170.0f},
                                      midW, "Equity offered");
    deck.marketSizeText = &MakeReadout(scene, body, "MarketSize", {mid + midW * 0.25f, 60.0f},
                                       midW * 0.5f - 10.0f, "Sector market");
    deck.obtainableMarketText =
        &MakeReadout(scene, body, "ObtainableMarket", {mid + midW * 0.75f, 60.0f},
                     midW * 0.5f - 10.0f, "Reachable market");
    MakeLabel(scene, body, "ChartCaption", {mid + midW * 0.5f, -40.0f}, {midW, 34.0f},
              {24.0f, false, Style::inkSoft, engine::TextAlign::Left}, "Sector history");
    engine::LineChart& chart =
        Kit::Node(scene, &body, "MarketChart", {mid + midW * 0.5f, -200.0f}, {midW, 260.0f})
            .AddComponent<engine::LineChart>();
    chart.fillBelow = true;
    deck.marketChart = &chart;

    // Right column: the founding team, then the traits.
    const float right = 270.0f;
    const float rightW = 460.0f;
    deck.teamLvl = &MakeReadout(scene, body, "TeamLvl", {right + rightW * 0.5f - 40.0f, 375.0f},
                                rightW - 80.0f, "Founding team");
    struct Officer {
        const char* name;
        const char* role;
        engine::Label** firstName;
        engine::Label** lvl;
        engine::Image** portrait;
        engine::Image** spec;
    };
    const Officer officers[3] = {
        {"Ceo", "CEO", &deck.ceoFirstName, &deck.ceoLvl, &deck.ceoSpriteR, &deck.ceoSpec},
        {"Coo", "COO", &deck.cooFirstName, &deck.cooLvl, &deck.cooSpriteR, &deck.cooSpec},
        {"Cso", "CSO", &deck.csoFirstName, &deck.csoLvl, &deck.csoSpriteR, &deck.csoSpec},
    };
    for (int i = 0; i < 3; ++i) {
        const Officer& o = officers[i];
        const std::string name = o.name;
        const float y = 270.0f - 125.0f * static_cast<float>(i);
        *o.portrait = &Kit::Picture(scene, &body, name + "Portrait", {right + 55.0f, y},
                                    {110.0f, 110.0f}, "");
        MakeLabel(scene, body, name + "Role", {right + 210.0f, y + 30.0f}, {180.0f, 34.0f},
                  {24.0f, false, Style::inkSoft, engine::TextAlign::Left}, o.role);
        *o.firstName =
            &MakeLabel(scene, body, name + "FirstName", {right + 210.0f, y - 10.0f},
                       {180.0f, 44.0f}, {32.0f, true, Style::ink, engine::TextAlign::Left});
        *o.lvl = &MakeLabel(scene, body, name + "Lvl", {right + 345.0f, y - 10.0f}, {90.0f, 44.0f},
                            {28.0f, false, Style::ink, engine::TextAlign::Left});
        *o.spec =
            &Kit::Picture(scene, &body, name + "Spec", {right + 420.0f, y}, {72.0f, 72.0f}, "");
    }
    MakeLabel(scene, body, "TraitCaption", {right + rightW * 0.5f, -136.0f}, {rightW, 34.0f},
              {24.0f, false, Style::inkSoft, engine::TextAlign::Left}, "Traits");
    // The badges of the company's traits sit side by side; the others are hidden.
    Entity& badges =
        Kit::Node(scene, &body, "Traits", {right + rightW * 0.5f, -210.0f}, {rightW, 80.0f});
    badges.AddComponent<engine::LayoutGroup>().spacing = 12.0f;
    for (int i = 0; i < kTraitBadges; ++i) {
        engine::Image& badge = Kit::Picture(scene, &badges, "Trait" + std::to_string(i), {},
                                            {76.0f, 76.0f}, "icon/trait/" + std::to_string(i));
        badge.GetEntity().SetActive(false);
        deck.traits.push_back(&badge.GetEntity());
    }
    for (int i = 0; i < kSpecialisms; ++i) {
        deck.specialitySprites.push_back("icon/specialism/" + std::to_string(i));
    }
    deck.ipImages = {"icon/ip/1", "icon/ip/2", "icon/ip/3"};

    // The close control, top right of the deck; any touch closes the deck as well.
    Entity& close = Kit::Node(scene, &body, "Close", {700.0f, 390.0f}, {76.0f, 76.0f});
    close.AddComponent<engine::Button>();
    close.AddComponent<engine::Image>("icon/close").colour = Style::ink;
    close.AddComponent<engine::Focusable>().order = 5;
    deck.closeControl = &close;

    panel.SetActive(false);
}

void BuildInvestmentSlider(Scene& scene, Entity& canvasRoot, CorePieces& pieces,
                           game::GameLogic& logic) {
    // A strip along the top of the table; nothing in it stops the pointer, because the held
    // card passes underneath it.
    Entity& strip = Kit::Layer(scene, &canvasRoot, "InvestmentSliderPanel",
                               {CoreLayout::tableCentrePx, 975.0f}, {1120.0f, 170.0f}, 10);
    engine::Image& back = strip.AddComponent<engine::Image>("ui/panel_dark");
    back.raycastTarget = false;
    strip.AddComponent<engine::Animator>();
    engine::AnimatorMotion& slide =
        strip.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Slide);
    slide.closedOffset = {0.0f, 240.0f};
    slide.duration = 0.2f;
    game::UI_InvestmentSlider& slider = strip.AddComponent<game::UI_InvestmentSlider>();
    slider.oPoint = CoreLayout::trackBottom;
    slider.maxPoint = CoreLayout::trackTop;
    slider.UI_titleText = &MakeLabel(scene, strip, "Title", {-250.0f, 48.0f}, {560.0f, 48.0f},
                                     {34.0f, true, Style::onDark, engine::TextAlign::Left});
    slider.ui_cost =
        &MakeLabel(scene, strip, "Cost", {250.0f, 48.0f}, {540.0f, 56.0f},
                   {38.0f, true, Colour::Rgb(255, 214, 120), engine::TextAlign::Right});
    Entity& track = Kit::Node(scene, &strip, "Track", {0.0f, -30.0f}, {860.0f, 34.0f});
    engine::Slider& bar = track.AddComponent<engine::Slider>();
    bar.isPressable = false;
    bar.raycastTarget = false;
    bar.minValue = game::UI_InvestmentSlider::minShare;
    bar.maxValue = 1.0f;
    slider.investmentSlider = &bar;
    slider.ui_minEquity = &MakeLabel(scene, strip, "MinEquity", {-495.0f, -30.0f}, {90.0f, 40.0f},
                                     {28.0f, false, Style::onDark});
    slider.ui_totalEquity = &MakeLabel(scene, strip, "TotalEquity", {495.0f, -30.0f},
                                       {90.0f, 40.0f}, {28.0f, true, Style::onDark});
    Kit::Picture(scene, &strip, "InvestLight", {-600.0f, 0.0f}, {110.0f, 110.0f},
                 "icon/zone/invest");
    logic.investmentCanvas = &strip;
    pieces.investmentSlider = &slider;
    strip.SetActive(false);
}

void BuildBin(Scene& scene, Entity& canvasRoot, game::GameLogic& logic) {
    // Where the slider strip shows on the way up: the card itself is down by the bin's line.
    Entity& bin = Kit::Layer(scene, &canvasRoot, "BinPanel", {CoreLayout::tableCentrePx, 975.0f},
                             {640.0f, 150.0f}, 10);
    engine::Image& back = bin.AddComponent<engine::Image>("ui/panel_dark");
    back.raycastTarget = false;
    Kit::Picture(scene, &bin, "RejectLight", {-220.0f, 0.0f}, {120.0f, 120.0f}, "icon/zone/reject");
    Kit::Picture(scene, &bin, "Bin", {-220.0f, 0.0f}, {64.0f, 64.0f}, "icon/bin").colour =
        Style::onDark;
    MakeLabel(scene, bin, "Hint", {60.0f, 0.0f}, {400.0f, 60.0f},
              {34.0f, true, Style::onDark, engine::TextAlign::Left}, "Let go to reject");
    bin.AddComponent<engine::Animator>();
    bin.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade).duration = 0.15f;
    logic.binCanvas = &bin;
    bin.SetActive(false);
}

void BuildHelp(Scene& scene, Entity& canvasRoot, game::GameLogic& logic) {
    Entity& help = Kit::Layer(scene, &canvasRoot, "HelpPanel", {CoreLayout::tableCentrePx, 540.0f},
                              {1100.0f, 640.0f}, 25);
    help.AddComponent<engine::Image>("ui/panel").colour = Style::panel;
    help.AddComponent<engine::Animator>();
    help.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    MakeLabel(scene, help, "Title", {0.0f, 250.0f}, {1000.0f, 60.0f}, {44.0f, true, Style::ink},
              "How to play a hand");
    MakeLabel(scene, help, "Text", {0.0f, -10.0f}, {980.0f, 420.0f},
              {30.0f, false, Style::ink, engine::TextAlign::Left, 22.0f},
              "Tap a pitch to read its deck.\n"
              "Drag a pitch up and let go to invest: the higher you hold it, the bigger your "
              "share of the round.\n"
              "Drag a pitch down into the bin to turn it down; a second rejection ends the turn.\n"
              "Swipe event and story cards left or right to answer them.\n"
              "Keyboard: Tab to a card, Enter to pick it up, arrows to move it, Enter to let go, "
              "Escape to put it back. Enter twice reads the deck.");
    Entity& close = Kit::Node(scene, &help, "Close", {500.0f, 270.0f}, {72.0f, 72.0f});
    engine::Button& button = close.AddComponent<engine::Button>();
    close.AddComponent<engine::Image>("icon/close").colour = Style::ink;
    close.AddComponent<engine::Focusable>();
    button.AddListener([&logic] { logic.CloseTutorial(); });
    logic.tutorialCanvas = &help;
    help.SetActive(false);

    // The "?" in the table's bottom right corner, right of the last pitch slot, opens it.
    Entity& open =
        Kit::Layer(scene, &canvasRoot, "HelpButton", {1860.0f, 70.0f}, {80.0f, 80.0f}, 5);
    engine::Button& openButton = open.AddComponent<engine::Button>();
    open.AddComponent<engine::Image>("ui/button_secondary");
    open.AddComponent<engine::Focusable>().order = 90;
    MakeLabel(scene, open, "Mark", {}, {80.0f, 80.0f}, {44.0f, true, Style::ink}, "?");
    openButton.AddListener([&logic] { logic.OpenTutorial(); });
}

void BuildBanner(Scene& scene, Entity& canvasRoot, CorePieces& pieces) {
    // Under the firm's read-outs along the top, clear of the level-up panel on the right.
    Entity& banner =
        Kit::Layer(scene, &canvasRoot, "InvestmentNotice", {880.0f, 905.0f}, {840.0f, 90.0f}, 30);
    engine::Image& back = banner.AddComponent<engine::Image>("ui/panel_dark");
    back.raycastTarget = false;
    banner.AddComponent<engine::Animator>();
    // It fades rather than slides, so that it never passes over the read-outs.
    engine::AnimatorMotion& fade =
        banner.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    fade.openOn = {game::UI_InvestmentNotice::noticeState};
    fade.closeOn = {game::UI_InvestmentNotice::hiddenState};
    fade.opensOnActivate = false;
    fade.duration = 0.3f;
    game::UI_InvestmentNotice& notice = banner.AddComponent<game::UI_InvestmentNotice>();
    notice.noticeText = &MakeLabel(scene, banner, "NoticeText", {}, {800.0f, 76.0f},
                                   {32.0f, true, Style::onDark, engine::TextAlign::Centre, 22.0f});
    pieces.investmentNotice = &notice;
}

}  // namespace

void RegisterPitchCardTemplate(Scene& scene) {
    scene.RegisterTemplate(kPitchCardTemplate, [](Scene& s, Entity* parent) -> Entity& {
        return BuildPitchCard(s, parent);
    });
}

CorePieces BuildCorePieces(Scene& scene, Entity& canvasRoot, const game::ContentLibrary& library,
                           bool isTutorial) {
    RegisterPitchCardTemplate(scene);
    CorePieces pieces;

    Entity& logicEntity = scene.CreateEntity("GameLogic");
    engine::AudioSource& audio = logicEntity.AddComponent<engine::AudioSource>();
    audio.volume = 0.5f;
    game::GameLogic& logic = logicEntity.AddComponent<game::GameLogic>();
    logic.isTutorialOverride = isTutorial;
    logic.savedPitchReferences = library.Pitches();
    logic.contentLibrary = &library;
    logic.companyCard = kPitchCardTemplate;
    logic.cardDealClip = {"card/deal", "card/deal2", "card/deal3"};
    logic.canvasOpenClip = "card/shuffle";
    pieces.gameLogic = &logic;
    pieces.gameLogicEntity = &logicEntity;

    for (int i = 0; i < CoreLayout::slotCount; ++i) {
        Entity& slot = scene.CreateEntity("PitchSlot" + std::to_string(i));
        slot.localPosition = {
            CoreLayout::tableCentreX + (static_cast<float>(i) - 1.5f) * CoreLayout::slotSpacing,
            CoreLayout::slotY};
        logic.pitchCardPos.push_back(&slot);
    }
    Entity& deal = scene.CreateEntity("DealPos");
    deal.localPosition = CoreLayout::dealPlace;
    logic.dealPos = &deal;

    BuildInvestmentSlider(scene, canvasRoot, pieces, logic);
    BuildBin(scene, canvasRoot, logic);
    BuildPitchDeck(scene, canvasRoot, pieces, logic);
    BuildHelp(scene, canvasRoot, logic);
    BuildBanner(scene, canvasRoot, pieces);
    return pieces;
}

game::ROISlider& BuildGrowthPicture(Scene& scene, Entity& parent, Vec2 place, Vec2 size) {
    engine::Image& image = Kit::Picture(scene, &parent, "GrowthPicture", place, size, "growth/0");
    game::ROISlider& growth = image.GetEntity().AddComponent<game::ROISlider>();
    growth.image = &image;
    growth.plantGrowth = {"growth/0", "growth/1", "growth/2", "growth/3"};
    return growth;
}

}  // namespace scenes
