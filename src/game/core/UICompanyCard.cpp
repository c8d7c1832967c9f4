/*
 * Fills a pitch card's labels and portraits from the company found among its children, and keeps
 * its out-of-reach stamp in step with the firm's cash. The texts are written once, by a routine
 * that start launches and that waits 0.2 seconds. The stamp is tested again on every update, since
 * cash can change while the card lies on the table.
 */
#include "game/core/UICompanyCard.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/Startup.h"
#include "game/core/UI_InvestmentSlider.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/Portfolio.h"

namespace game {

namespace {

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

void SetSprite(engine::Image* image, const std::string& sprite) {
    if (image != nullptr) {
        image->sprite = sprite;
    }
}

}  // namespace

void UICompanyCard::VisitFields(engine::FieldVisitor& v) {
    v.Field("cost", cost);
    v.Field("isReoffered", isReoffered);
    // Worked out again from the cash on each update, so it appears in dumps only.
    if (v.IsDump()) {
        v.Field("isOutOfReach", isOutOfReach);
    }
}

void UICompanyCard::OnCreate() {
    portfolio = FindOptional<Portfolio>();
    // Hidden to match isOutOfReach, which begins false; RefreshReach touches the stamp only when
    // that flag changes.
    if (outOfReach != nullptr) {
        outOfReach->SetActive(false);
    }
}

void UICompanyCard::OnUpdate() {
    RefreshReach();
}

void UICompanyCard::MarkReoffered() {
    isReoffered = true;
    // Without a face picture or a sprite name the card keeps its usual look, but the flag stays
    // set.
    if (face != nullptr && !reofferedFace.empty()) {
        face->sprite = reofferedFace;
    }
}

void UICompanyCard::RefreshReach() {
    if (startup_ == nullptr || portfolio == nullptr) {
        return;
    }
    const float smallest = UI_InvestmentSlider::Price(
        UI_InvestmentSlider::minShare, startup_->equityInRound, startup_->costPercent);
    // Strictly greater: a firm whose cash equals the smallest stake can still reach it.
    const bool isOut = smallest > portfolio->portfolioCash;
    if (isOut != isOutOfReach) {
        isOutOfReach = isOut;
        if (outOfReach != nullptr) {
            outOfReach->SetActive(isOut);
        }
    }
}

void UICompanyCard::OnStart() {
    startup_ = GetEntity().GetComponentInChildren<Startup>(true);
    StartRoutine(FillAfterDeal());
}

engine::Routine UICompanyCard::FillAfterDeal() {
    co_await engine::WaitSeconds(0.2f);
    FillLabels();
}

void UICompanyCard::FillLabels() {
    if (startup_ == nullptr) {
        // A second search for a company that was not there at start; until one is found,
        // RefreshReach does nothing either.
        startup_ = GetEntity().GetComponentInChildren<Startup>(true);
    }
    if (startup_ == nullptr) {
        return;
    }
    const Startup& s = *startup_;
    SetText(companySummary, "'" + s.companySummary + "'");
    cost = s.totalInvestmentCost;
    SetText(companyName, s.companyName);
    if (const CompanyTeam* team = s.GetEntity().GetComponent<CompanyTeam>()) {
        SetText(ceoFirstName, team->ceoFirstName);
        SetText(cooFirstName, team->cooFirstName);
        SetText(ctoFirstName, team->csoFirstName);
        SetSprite(ceoSpriteR, team->ceoSprite);
        SetSprite(cooSpriteR, team->cooSprite);
        SetSprite(ctoSpriteR, team->csoSprite);
    }
    SetText(marketSector, s.sector);
    // The share is a fraction, so 0.2 is shown as 20%.
    SetText(investmentCost, MoneyDisplay::PlainPounds(cost) + " / " +
                                NumberFormat::Format(s.equityInRound * 100.0, 0) + "%");
    SetText(companyStage, "'" + s.companyStage + "'");
}

}  // namespace game
