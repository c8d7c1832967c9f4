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

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

void SetShown(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->GetEntity().SetActive(shown);
    }
}

std::string PitchDeckMoney(float amount, const engine::Label* label) {
    return MoneyDisplay::FormatOnce(MoneyVariant::PitchDeck, amount,
                                    label != nullptr ? label->text : std::string());
}

std::string Level(int level) {
    return "Lvl " + std::to_string(level);
}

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
    if (!v.IsReading()) {
        std::string name = companyName != nullptr ? companyName->text : std::string();
        v.Field("companyName", name);
    }
}

void UI_PitchDeck::OnCreate() {
    gameLogic = Require<GameLogic>();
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
    pitchClosed = true;
}

void UI_PitchDeck::OnDeactivate() {
    pitchClosed = true;
}

void UI_PitchDeck::OnUpdate() {
    if (blockTouchClose) {
        return;
    }
    engine::Input& input = GetScene().GetInput();
    // Escape is the keyboard's touch: the focus ring never handles it unless a card is held.
    if (input.GetPointerDown() || input.GetKeyDown(engine::Key::Escape)) {
        input.ConsumeKey(engine::Key::Escape);
        ClosePitch();
    }
}

void UI_PitchDeck::OpenPitch(engine::Entity& pitchRef) {
    if (!pitchClosed || isClosing) {
        return;
    }
    pitchClosed = false;
    pitch = pitchRef.GetHandle();
    startup = pitchRef.GetComponentInChildren<Startup>(true);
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
    isClosing = true;
    pitchClosed = true;
    if (pitchCanvasAnim != nullptr) {
        pitchCanvasAnim->SetTrigger(kCloseTrigger);
    }
    StartRoutine(CloseCanvas());
    isMouseOver = false;
    if (isTutorialOverride) {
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
    co_await engine::WaitSeconds(0.4f);
    if (gameLogic != nullptr) {
        gameLogic->ClosePitchCanvas();
    }
    isClosing = false;
    ReturnKeyboardFocus();
}

void UI_PitchDeck::RefreshLabels() {
    if (startup == nullptr) {
        return;
    }
    const Startup& s = *startup;
    value = s.value;
    cost = s.totalInvestmentCost;
    equity = s.equityInRound * 100.0f;
    if (go_sector != nullptr) {
        SetText(marketSizeText, MoneyDisplay::MarketSize(go_sector->marketSize, "B"));
        marketSize = go_sector->turnValue;
    } else {
        marketSize.clear();
    }
    if (marketChart != nullptr) {
        marketChart->series.clear();
        marketChart->series.push_back({s.sector, marketSize, engine::Colour::Rgb(74, 144, 112)});
    }
    SetText(businessTurns, std::to_string(s.turnsActive) + " turns");
    SetText(companyName, s.companyName);
    SetText(marketSector, s.sector);
    SetText(obtainableMarketText, MoneyDisplay::MarketSize(s.obtainableMarket, "Bn"));
    SetText(preMoneyValue, PitchDeckMoney(s.value, preMoneyValue));
    SetText(productFit, std::to_string(s.productFit));
    SetText(roundValueText, PitchDeckMoney(s.totalInvestmentCost, roundValueText));
    SetText(equityOffered, NumberFormat::Format(s.equityInRound * 100.0, 0) + "%");
    SetText(companySummary, s.companySummary);
    if (companyTeam != nullptr) {
        const CompanyTeam& t = *companyTeam;
        SetOfficer(ceoFirstName, ceoLvl, ceoSpriteR, ceoSpec, t.ceoFirstName, t.ceoLvl, t.ceoSprite,
                   t.ceoSpecIndex);
        SetOfficer(cooFirstName, cooLvl, cooSpriteR, cooSpec, t.cooFirstName, t.cooLvl, t.cooSprite,
                   t.cooSpecIndex);
        SetOfficer(csoFirstName, csoLvl, csoSpriteR, csoSpec, t.csoFirstName, t.csoLvl, t.csoSprite,
                   t.csoSpecIndex);
        SetText(teamLvl, Level(t.ceoLvl + t.cooLvl + t.csoLvl));
    }
    SetText(burn, std::to_string(s.turnsLeft));
    SetText(businessModel, s.businessModel);

    ipOwned = s.ipOwned;
    SetShown(ip1, true);
    SetShown(ip2, true);
    for (std::size_t i = 0; i < ipOwned.size(); ++i) {
        SetIpIcon(i == 0 ? ip1 : ip2, ipOwned[i]);
    }
    AddPowerupIcons();
    AddTraits();
}

void UI_PitchDeck::AddPowerupIcons() {
    if (startup == nullptr) {
        return;
    }
    SetShown(accelerator, startup->isAccelerated);
    SetShown(exitExpert, startup->isExitExpert);
    SetShown(sectorBoost, startup->isMarketExpert);
}

void UI_PitchDeck::AddTraits() {
    if (startup == nullptr) {
        return;
    }
    traitIndexes = startup->traits;
    for (engine::Entity* badge : traits) {
        if (badge != nullptr) {
            badge->SetActive(false);
        }
    }
    for (int trait : traitIndexes) {
        if (trait >= 0 && trait < static_cast<int>(traits.size()) && traits[trait] != nullptr) {
            traits[trait]->SetActive(true);
        }
    }
}

void UI_PitchDeck::SetIpIcon(engine::Image* icon, int kind) {
    if (icon == nullptr) {
        return;
    }
    if (kind == 0) {
        SetShown(icon, false);
        return;
    }
    if (kind >= 1 && kind <= 3 && kind <= static_cast<int>(ipImages.size())) {
        icon->sprite = ipImages[kind - 1];
    }
}

void UI_PitchDeck::SetOfficer(engine::Label* name, engine::Label* level, engine::Image* portrait,
                              engine::Image* spec, const std::string& firstName, int lvl,
                              const std::string& sprite, int specIndex) {
    SetText(name, firstName);
    SetText(level, Level(lvl));
    if (portrait != nullptr) {
        portrait->sprite = sprite;
    }
    if (spec != nullptr && specIndex >= 0 &&
        specIndex < static_cast<int>(specialitySprites.size())) {
        spec->sprite = specialitySprites[specIndex];
    }
}

void UI_PitchDeck::TakeKeyboardFocus() {
    // Without the keyboard scheme there is no focus to move.
    engine::FocusNavigator* navigator = FindOptional<engine::FocusNavigator>();
    if (navigator == nullptr || navigator->FocusedEntity() == nullptr || closeControl == nullptr) {
        return;
    }
    engine::Focusable* close = closeControl->GetComponent<engine::Focusable>();
    if (close == nullptr) {
        return;
    }
    focusReturn_ = navigator->FocusedEntity()->GetHandle();
    navigator->SetFocus(close);
}

void UI_PitchDeck::ReturnKeyboardFocus() {
    engine::Entity* back = focusReturn_.Get();
    focusReturn_ = {};
    // Without the keyboard scheme there is no focus to give back.
    engine::FocusNavigator* navigator = FindOptional<engine::FocusNavigator>();
    if (back == nullptr || navigator == nullptr || back->IsDestroyed()) {
        return;
    }
    engine::Focusable* focus = back->GetComponent<engine::Focusable>();
    if (focus != nullptr && focus->CanFocus()) {
        navigator->SetFocus(focus);
    }
}

}  // namespace game
