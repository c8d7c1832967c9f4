/*
 * Shows one company on an animated panel, either a held one or an exit, with isExitDeck choosing
 * the parts that differ. OpenPitch stores the company handle, its team and its sector, switches
 * the entity on and has RefreshLabels fill the widgets through the Add methods. ClosePitch marks
 * the deck closed at once and leaves CloseCanvas to switch the entity off after the fade. So
 * pitchClosed turns true before the panel disappears, and openings_ tells a late close whether it
 * still applies.
 */
#include "game/economy/UI_PortfolioDeck.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "game/companies/CompanyFace.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/GO_Sector.h"
#include "game/companies/PowerUps.h"
#include "game/companies/Startup.h"
#include "game/core/GameLogic.h"
#include "game/core/TutorialHooks.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/TableManagerPortfolio.h"
#include "game/minigames/ExitGame.h"

namespace game {

namespace {

using Face = CompanyFace;

constexpr const char* kOpenState = "OpenDeck";
constexpr const char* kCloseState = "CloseDeck";
constexpr const char* kCloseTrigger = "CloseCanvas";
// The deck fades out over this long before its panel is put away.
constexpr float kCloseSeconds = 0.35f;
// Tutorial steps on which opening and closing the deck report to the lesson; at other steps the
// deck leaves the tutorial's progress alone.
constexpr int kOpenStep = 16;
constexpr int kCloseStep = 17;

// Growth since founding in percent; a company founded at no value has not grown.
double Growth(const Startup& s) {
    // The negated test also sends a NaN starting value to 0. A rise from 200 to 250 gives 25.
    if (!(s.startingValue > 0.0f)) {
        return 0.0;
    }
    return (static_cast<double>(s.value) - s.startingValue) / s.startingValue * 100.0;
}

}  // namespace

void UI_PortfolioDeck::VisitFields(engine::FieldVisitor& v) {
    v.Field("isExitDeck", isExitDeck);
    v.Field("pitchClosed", pitchClosed);
    v.Field("isTutorialOverride", isTutorialOverride);
    v.Field("value", value);
    v.Field("investedValue", investedValue);
    v.Field("equity", equity);
    v.Field("currentValueText", currentValueText);
    v.Field("investedValueText", investedValueText);
    v.Field("marketSize", marketSize);
    v.Field("traitIndexes", traitIndexes);
    v.Field("ipOwned", ipOwned);
    // These two are worked out on the spot for a dump and are not stored state, so they have no
    // member to be read back into.
    if (v.IsDump()) {
        bool isShown = IsShown();
        v.Field("isShown", isShown);
        std::string shownCompany = Company() != nullptr ? Company()->companyName : std::string();
        v.Field("startup", shownCompany);
    }
}

void UI_PortfolioDeck::OnCreate() {
    gameLogic = Require<GameLogic>();
    powerUps = Require<PowerUps>();
    // Only the guided game has a lesson to tell.
    manTutorial = FindOptional<TutorialHooks>();
    isTutorialOverride = manTutorial != nullptr;
    // An assigned animator wins; otherwise the deck takes the one on its own entity, which may be
    // absent, hence the null checks before it is used.
    if (pitchCanvasAnim == nullptr) {
        pitchCanvasAnim = GetEntity().GetComponent<engine::Animator>();
    }
    if (closeControl != nullptr) {
        if (engine::Button* button = closeControl->GetComponent<engine::Button>()) {
            // The listener holds a bare this, so the deck must live as long as the button can be
            // clicked.
            button->AddListener([this] { ClosePitch(); });
        }
    }
}

void UI_PortfolioDeck::OnStart() {
    tableManager = Require<TableManagerPortfolio>();
}

void UI_PortfolioDeck::OnActivate() {
    // An entity switched on by anything other than OpenPitch counts as closed, so IsShown stays
    // false and Escape is ignored.
    pitchClosed = true;
}

bool UI_PortfolioDeck::IsShown() const {
    return GetEntity().IsActiveInHierarchy() && !pitchClosed;
}

void UI_PortfolioDeck::OnUpdate() {
    engine::Input& input = GetScene().GetInput();
    // The boost panel over the deck takes Escape first.
    const bool isBoostPanelUp = powerUps != nullptr && powerUps->isPortfolio;
    if (!pitchClosed && !isBoostPanelUp && input.GetKeyDown(engine::Key::Escape)) {
        input.ConsumeKey(engine::Key::Escape);
        ClosePitch();
    }
}

void UI_PortfolioDeck::OpenPitch(Startup& Startup) {
    // While a deck is on show, a request for another company is ignored, though the tutorial check
    // below still runs. A deck that is fading out counts as closed and can be opened again.
    if (pitchClosed) {
        startup = Startup.GetHandle<game::Startup>();
        companyTeam = Startup.GetEntity().GetComponent<CompanyTeam>();
        go_sector = Startup.go_Sector;
        ++openings_;
        GetEntity().SetActive(true);
        // Cleared after SetActive, because OnActivate sets the flag to true; the other way round
        // the fresh deck could end up counting as closed.
        pitchClosed = false;
        if (pitchCanvasAnim != nullptr) {
            pitchCanvasAnim->Play(kOpenState);
        }
        RefreshLabels();
        TakeKeyboardFocus();
    }
    if (manTutorial != nullptr && manTutorial->TutorialIndex() == kOpenStep) {
        manTutorial->OpenPortDeck();
    }
}

void UI_PortfolioDeck::ClosePitch() {
    if (!pitchClosed) {
        // Set before the fade, so a second call starts no second animation or routine, and
        // InvestMore and OpenExitGame refuse taps while the deck is still visible.
        pitchClosed = true;
        if (pitchCanvasAnim != nullptr) {
            pitchCanvasAnim->Play(kCloseState);
        }
        StartRoutine(CloseCanvas());
    }
    if (manTutorial != nullptr && manTutorial->TutorialIndex() == kCloseStep) {
        manTutorial->TurnTaken(0);
    }
    if (powerUps != nullptr) {
        powerUps->CloseBoosts();
    }
}

engine::Routine UI_PortfolioDeck::CloseCanvas() {
    const int opening = openings_;
    co_await engine::NextFrame{};
    if (pitchCanvasAnim != nullptr) {
        pitchCanvasAnim->SetTrigger(kCloseTrigger);
    }
    co_await engine::WaitSeconds{kCloseSeconds};
    // If opening 2 happens while opening 1 is fading, the counts differ and the deck stays up. The
    // count also matters when opening 2 is closed quickly: pitchClosed is true again, but only the
    // routine of opening 2 may switch the entity off, so its fade is not cut short.
    if (pitchClosed && opening == openings_) {
        GetEntity().SetActive(false);
    }
}

void UI_PortfolioDeck::RefreshLabels() {
    const Startup* s = Company();
    if (s == nullptr) {
        return;
    }
    if (go_sector == nullptr) {
        go_sector = s->go_Sector;
    }
    if (go_sector != nullptr) {
        // The deck's marketSize member holds the sector's turnValue series for the chart, while
        // the sector's own marketSize goes into the label.
        Face::SetText(marketSizeText, MoneyDisplay::MarketSize(go_sector->marketSize, "Bn"));
        marketSize = go_sector->turnValue;
    } else {
        // Without a sector the chart gets an empty series rather than the curve of the company
        // shown before.
        marketSize.clear();
    }
    Face::SetText(businessTurns, std::to_string(s->turnsActive) + " turns");
    Face::SetText(companyName, s->companyName);
    Face::SetText(stageTitle, "'" + s->companyStage + "'");
    AddValues();
    Face::SetText(productFit, std::to_string(s->productFit));
    Face::SetText(valuePropText, s->companySummary);
    Face::SetText(runwayText, "Runway: " + std::to_string(s->turnsLeft));
    if (chart != nullptr) {
        chart->series.clear();
        chart->series.push_back({s->sector, marketSize, engine::Colour::Rgb(74, 144, 112)});
    }
    AddPowerupIcons();
    AddTraits();
    AddTeamDetails();
}

void UI_PortfolioDeck::AddValues() {
    const Startup* s = Company();
    if (s == nullptr) {
        return;
    }
    value = s->value;
    investedValue = s->investmentCost;
    equity = s->equityPurchased * 100.0f;
    const double growth = Growth(*s);
    const std::string growthText = NumberFormat::Format(growth, 0) + "%)";

    // The members keep the bare amounts and are passed back in on the next call. The percentages
    // are added only to the label strings, so they do not end up in that stored text.
    currentValueText = valueDisplay_.Format(value, currentValueText);
    investedValueText = investedDisplay_.Format(investedValue, investedValueText);
    std::string invested = investedValueText;
    if (!isExitDeck) {
        invested += " (" + NumberFormat::Format(equity, 0) + "%)";
    }
    Face::SetText(investedText, invested);
    // The sign comes from comparing the values, since growthText holds only the number and the
    // closing bracket: 250 against 200 reads " (+25%)", and a fall brings its own minus.
    Face::SetText(currentValue,
                  currentValueText + (s->value >= s->startingValue ? " (+" : " (") + growthText);
    if (isExitDeck) {
        if (returnedText != nullptr) {
            returnedText->text = returnedDisplay_.Format(s->investedValue, returnedText->text);
        }
        // A return of 0.4 reads "+40%"; an infinite or NaN one reads "+0%".
        const double roi =
            std::isfinite(s->returnOnInvestment) ? s->returnOnInvestment * 100.0 : 0.0;
        Face::SetText(roiText, (roi >= 0.0 ? "+" : "") + NumberFormat::Format(roi, 0) + "%");
    }
    Face::SetText(marketSector, s->sector);
    Face::SetText(obtainableMarketText, MoneyDisplay::MarketSize(s->obtainableMarket, "B"));
    Face::SetText(modelText, s->businessModel);
    ipOwned = s->ipOwned;
    Face::ShowIp(ip1, ip2, ipOwned, ipImages);
}

void UI_PortfolioDeck::AddPowerupIcons() {
    if (const Startup* s = Company()) {
        Face::ShowBoosts(accelerator, exitExpert, sectorBoost, *s);
    }
}

void UI_PortfolioDeck::AddTraits() {
    if (const Startup* s = Company()) {
        traitIndexes = s->traits;
        Face::ShowTraits(traits, traitIndexes);
    }
}

void UI_PortfolioDeck::AddTeamDetails() {
    if (companyTeam == nullptr) {
        return;
    }
    const CompanyTeam& t = *companyTeam;
    Face::ShowOfficer(ceoFirstName, ceoLvl, ceoSpriteR, ceoSpec, t.ceoFirstName, t.ceoLvl,
                      t.ceoSprite, t.ceoSpecIndex, specialitySprites);
    Face::ShowOfficer(cooFirstName, cooLvl, cooSpriteR, cooSpec, t.cooFirstName, t.cooLvl,
                      t.cooSprite, t.cooSpecIndex, specialitySprites);
    Face::ShowOfficer(csoFirstName, csoLvl, csoSpriteR, csoSpec, t.csoFirstName, t.csoLvl,
                      t.csoSprite, t.csoSpecIndex, specialitySprites);
    Face::SetText(teamLvl, Face::Level(t.ceoLvl + t.cooLvl + t.csoLvl));
}

void UI_PortfolioDeck::InvestMore() {
    Startup* s = Company();
    if (s != nullptr && tableManager != nullptr && !pitchClosed) {
        tableManager->OpenInvestPanel(*s);
    }
}

void UI_PortfolioDeck::OpenExitGame() {
    Startup* s = Company();
    if (s == nullptr || exitGame == nullptr || pitchClosed) {
        return;
    }
    exitGame->GetEntity().SetActive(true);
    exitGame->PlayExitGame(*s);
}

void UI_PortfolioDeck::TakeKeyboardFocus() {
    // Without the keyboard scheme there is no focus to move.
    engine::FocusNavigator* navigator = FindOptional<engine::FocusNavigator>();
    // Focus moves only if something already holds it, so a player without keyboard focus does not
    // gain one.
    if (navigator == nullptr || navigator->FocusedEntity() == nullptr || closeControl == nullptr) {
        return;
    }
    if (engine::Focusable* close = closeControl->GetComponent<engine::Focusable>()) {
        navigator->SetFocus(close);
    }
}

}  // namespace game
