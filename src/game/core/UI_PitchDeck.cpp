/*
 * Fills a panel with one company's figures, team, market and traits, and runs its opening and
 * closing. OpenPitch finds the startup under the given entity, then its team and sector, and
 * RefreshLabels copies their values to the widgets. ClosePitch fires the closing animation and
 * starts CloseCanvas, which tells GameLogic a little later. The flags pitchClosed and isClosing
 * hold the order together: a deck opens only when it is closed and no longer closing. Keyboard
 * focus moves to the close control on opening and goes back when CloseCanvas ends.
 */
#include "game/core/UI_PitchDeck.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "game/companies/CompanyFace.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/GO_Sector.h"
#include "game/companies/Startup.h"
#include "game/core/GameLogic.h"
#include "game/core/TutorialHooks.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"

namespace game {

namespace {

constexpr const char* kCloseTrigger = "CloseCanvas";

// Amounts of 1e9 and more come back empty, as the PitchDeck style has no band for them.
std::string PitchDeckMoney(float amount, const engine::Label* label) {
    return MoneyDisplay::FormatOnce(MoneyVariant::PitchDeck, amount,
                                    label != nullptr ? label->text : std::string());
}

using Face = CompanyFace;

}  // namespace

void UI_PitchDeck::VisitFields(engine::FieldVisitor& v) {
    v.Field("value", value);
    v.Field("cost", cost);
    v.Field("equity", equity);
    v.Field("pitchClosed", pitchClosed);
    v.Field("isClosing", isClosing);
    v.Field("isTutorialOverride", isTutorialOverride);
    v.Field("blockTouchClose", blockTouchClose);
    v.Field("isMouseOver", isMouseOver);
    v.Field("traitIndexes", traitIndexes);
    v.Field("ipOwned", ipOwned);
    v.Field("marketSize", marketSize);
    // The name lives in the label, and only a copy of it is visited, so it is given to writers and
    // not to readers.
    if (!v.IsReading()) {
        std::string name = companyName != nullptr ? companyName->text : std::string();
        v.Field("companyName", name);
    }
}

void UI_PitchDeck::OnCreate() {
    gameLogic = Require<GameLogic>();
    // An animator set with the scene wins; otherwise the one on this entity is used.
    if (pitchCanvasAnim == nullptr) {
        pitchCanvasAnim = GetEntity().GetComponent<engine::Animator>();
    }
    if (closeControl != nullptr) {
        if (engine::Button* button = closeControl->GetComponent<engine::Button>()) {
            button->AddListener([this] { ClosePitch(); });
        }
    }
}

void UI_PitchDeck::OnActivate() {
    // A panel that has just been shown counts as closed until OpenPitch fills it, since OpenPitch
    // refuses a deck that is already open.
    pitchClosed = true;
}

void UI_PitchDeck::OnDeactivate() {
    pitchClosed = true;
}

void UI_PitchDeck::OnUpdate() {
    // This stops only the touch and Escape check below; the close button's listener calls
    // ClosePitch all the same.
    if (blockTouchClose) {
        return;
    }
    engine::Input& input = GetScene().GetInput();
    // Escape is the keyboard's touch: the focus ring never handles it unless a card is held.
    if (input.GetPointerDown() || input.GetKeyDown(engine::Key::Escape)) {
        // The key is consumed before closing so that the same press is not acted on twice.
        // ClosePitch copes with repeated calls, so a touch that also hits the close button does no
        // harm.
        input.ConsumeKey(engine::Key::Escape);
        ClosePitch();
    }
}

void UI_PitchDeck::OpenPitch(engine::Entity& pitchRef) {
    // The second test covers the 0.4 seconds in which pitchClosed is already true but CloseCanvas
    // has still to run; a deck opened then would be taken away by that routine.
    if (!pitchClosed || isClosing) {
        return;
    }
    pitchClosed = false;
    pitch = pitchRef.GetHandle();
    startup = pitchRef.GetComponentInChildren<Startup>(true);
    // The team sits on the startup's own entity, which may be a child of the pitch entity. All
    // three pointers are replaced at each opening, so none is left over from the last company.
    companyTeam = startup != nullptr ? startup->GetEntity().GetComponent<CompanyTeam>() : nullptr;
    go_sector = startup != nullptr ? startup->go_Sector : nullptr;
    RefreshLabels();
    TakeKeyboardFocus();
}

void UI_PitchDeck::ClosePitch() {
    if (pitchClosed) {
        // A locked card's tap shows the panel without opening the deck; a touch still has to
        // take the empty panel away, or every card would stay frozen under it.
        if (!isClosing && !isTutorialOverride && gameLogic != nullptr && gameLogic->isPitchOpen) {
            gameLogic->ClosePitchCanvas();
        }
        return;
    }
    // Both flags change before the routine starts, so a second touch during the animation ends in
    // the branch above and does not start another CloseCanvas.
    isClosing = true;
    pitchClosed = true;
    if (pitchCanvasAnim != nullptr) {
        pitchCanvasAnim->SetTrigger(kCloseTrigger);
    }
    StartRoutine(CloseCanvas());
    isMouseOver = false;
    if (isTutorialOverride) {
        // The deck's own tutorial hooks come first, with those of GameLogic as the fallback.
        TutorialHooks* tutorial = manTutorial != nullptr
                                      ? manTutorial
                                      : (gameLogic != nullptr ? gameLogic->manTutorial : nullptr);
        if (tutorial != nullptr) {
            tutorial->TurnTaken(0);
        }
        GetEntity().SetActive(false);
    }
}

engine::Routine UI_PitchDeck::CloseCanvas() {
    // The wait gives the closing animation time to play before GameLogic takes the canvas away.
    // isClosing is cleared after that call, so no new pitch can open in between.
    co_await engine::WaitSeconds(0.4f);
    if (gameLogic != nullptr) {
        gameLogic->ClosePitchCanvas();
    }
    isClosing = false;
    ReturnKeyboardFocus();
}

void UI_PitchDeck::RefreshLabels() {
    // With no startup the widgets keep what they showed before.
    if (startup == nullptr) {
        return;
    }
    const Startup& s = *startup;
    value = s.value;
    cost = s.totalInvestmentCost;
    // The startup holds a fraction and this field a percentage: 0.15 becomes 15.
    equity = s.equityInRound * 100.0f;
    if (go_sector != nullptr) {
        // The two market sizes differ: the label shows the sector's marketSize figure, while this
        // deck's marketSize list takes the sector's turnValue history for the chart. Without a
        // sector the list is emptied, so the chart does not show the last company's history.
        Face::SetText(marketSizeText, MoneyDisplay::MarketSize(go_sector->marketSize, "B"));
        marketSize = go_sector->turnValue;
    } else {
        marketSize.clear();
    }
    if (marketChart != nullptr) {
        // Refreshing may happen more than once, so the old series goes first and the chart holds
        // just this sector's line.
        marketChart->series.clear();
        marketChart->series.push_back({s.sector, marketSize, engine::Colour::Rgb(74, 144, 112)});
    }
    Face::SetText(businessTurns, std::to_string(s.turnsActive) + " turns");
    Face::SetText(companyName, s.companyName);
    Face::SetText(marketSector, s.sector);
    Face::SetText(obtainableMarketText, MoneyDisplay::MarketSize(s.obtainableMarket, "Bn"));
    Face::SetText(preMoneyValue, PitchDeckMoney(s.value, preMoneyValue));
    Face::SetText(productFit, std::to_string(s.productFit));
    Face::SetText(roundValueText, PitchDeckMoney(s.totalInvestmentCost, roundValueText));
    Face::SetText(equityOffered, NumberFormat::Format(s.equityInRound * 100.0, 0) + "%");
    Face::SetText(companySummary, s.companySummary);
    // The officers and the team level are written only when there is a team. The team level is
    // made from the sum of the three officers' levels, so levels 2, 3 and 1 give 6.
    if (companyTeam != nullptr) {
        const CompanyTeam& t = *companyTeam;
        Face::ShowOfficer(ceoFirstName, ceoLvl, ceoSpriteR, ceoSpec, t.ceoFirstName, t.ceoLvl,
                          t.ceoSprite, t.ceoSpecIndex, specialitySprites);
        Face::ShowOfficer(cooFirstName, cooLvl, cooSpriteR, cooSpec, t.cooFirstName, t.cooLvl,
                          t.cooSprite, t.cooSpecIndex, specialitySprites);
        Face::ShowOfficer(csoFirstName, csoLvl, csoSpriteR, csoSpec, t.csoFirstName, t.csoLvl,
                          t.csoSprite, t.csoSpecIndex, specialitySprites);
        Face::SetText(teamLvl, Face::Level(t.ceoLvl + t.cooLvl + t.csoLvl));
    }
    Face::SetText(burn, std::to_string(s.turnsLeft));
    Face::SetText(businessModel, s.businessModel);

    ipOwned = s.ipOwned;
    Face::ShowIp(ip1, ip2, ipOwned, ipImages);
    AddPowerupIcons();
    AddTraits();
}

void UI_PitchDeck::AddPowerupIcons() {
    if (startup != nullptr) {
        Face::ShowBoosts(accelerator, exitExpert, sectorBoost, *startup);
    }
}

void UI_PitchDeck::AddTraits() {
    if (startup == nullptr) {
        return;
    }
    // The badges are shown from this copy, which is also what VisitFields reports.
    traitIndexes = startup->traits;
    Face::ShowTraits(traits, traitIndexes);
}

void UI_PitchDeck::TakeKeyboardFocus() {
    // Without the keyboard scheme there is no focus to move.
    engine::FocusNavigator* navigator = FindOptional<engine::FocusNavigator>();
    // If nothing has the focus, the deck was not opened from the keyboard and there is no place to
    // return to later.
    if (navigator == nullptr || navigator->FocusedEntity() == nullptr || closeControl == nullptr) {
        return;
    }
    engine::Focusable* close = closeControl->GetComponent<engine::Focusable>();
    if (close == nullptr) {
        return;
    }
    // The focused entity has to be noted before SetFocus moves the focus to the close control. A
    // handle is kept because the card may be destroyed while the deck is open.
    focusReturn_ = navigator->FocusedEntity()->GetHandle();
    navigator->SetFocus(close);
}

void UI_PitchDeck::ReturnKeyboardFocus() {
    engine::Entity* back = focusReturn_.Get();
    // The handle is cleared before the early returns, so a later deck opened by touch cannot send
    // the focus back to an old card.
    focusReturn_ = {};
    // Without the keyboard scheme there is no focus to give back.
    engine::FocusNavigator* navigator = FindOptional<engine::FocusNavigator>();
    if (back == nullptr || navigator == nullptr || back->IsDestroyed()) {
        return;
    }
    engine::Focusable* focus = back->GetComponent<engine::Focusable>();
    // The card may have stopped accepting focus while the deck was open; then the focus stays
    // where it is.
    if (focus != nullptr && focus->CanFocus()) {
        navigator->SetFocus(focus);
    }
}

}  // namespace game
