/*
 * Fills two tables, one of held companies and one of exited ones, and runs the panel that sells
 * more equity in a held company. Opening the panel stores the company's handle, builds a list of
 * stakes and lets the slider pick one; each slider move reprices the offer, and ReInvest passes
 * the chosen stake, cost and turns to the company. Two flags of different lifetimes matter: the
 * panel stays active while it closes, but orders stop at once. The delayed hides carry the number
 * of the opening they belong to, so a late one can't shut a panel opened since.
 */
#include "game/economy/TableManagerPortfolio.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityList.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/companies/Startup.h"
#include "game/core/TutorialHooks.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/Portfolio.h"
#include "game/economy/TableRowActivePortfolio.h"
#include "game/economy/TableRowExit.h"
#include "game/economy/UI_PortfolioDeck.h"
#include "game/minigames/BoardGame.h"

namespace game {

namespace {

constexpr float kCloseSeconds = 1.0f;
constexpr float kRefusalSeconds = 1.5f;
constexpr int kFollowOnStep = 9;

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

// Collects the children into a separate list, so Clear doesn't walk the child container while it
// destroys rows. Children already marked destroyed are left out, so they are neither destroyed
// twice nor reported in the dump.
std::vector<engine::Entity*> Rows(const engine::Entity* content) {
    std::vector<engine::Entity*> rows;
    if (content != nullptr) {
        for (const auto& child : content->Children()) {
            if (!child->IsDestroyed()) {
                rows.push_back(child.get());
            }
        }
    }
    return rows;
}

void Clear(engine::Scene& scene, engine::Entity* content) {
    for (engine::Entity* row : Rows(content)) {
        scene.Destroy(*row);
    }
}

UI_PortfolioDeck* DeckOn(engine::Entity* entity) {
    return entity != nullptr ? entity->GetComponent<UI_PortfolioDeck>() : nullptr;
}

}  // namespace

void TableManagerPortfolio::VisitFields(engine::FieldVisitor& v) {
    // These values are written out but not read back; opening the panel works them out again from
    // the company.
    if (v.IsReading()) {
        return;
    }
    std::string company = iStartup ? iStartup->companyName : std::string();
    v.Field("iStartup", company);
    v.Field("maxRunway", maxRunway);
    v.Field("points", points);
    v.Field("valuePerPoint", valuePerPoint);
    v.Field("cost", cost);
    v.Field("totalInvestmentCost", totalInvestmentCost);
    if (v.IsDump()) {
        bool isPanelOpen = IsPanelOpen();
        bool isTakingOrders = isTakingOrders_;
        int option = SelectedOption();
        v.Field("isPanelOpen", isPanelOpen);
        v.Field("isTakingOrders", isTakingOrders);
        v.Field("selectedOption", option);
        v.Entities("activeRows", Rows(activeContent));
        v.Entities("exitRows", Rows(exitContent));
        std::vector<engine::Entity*> exitDeck;
        if (exitCardDeck != nullptr) {
            exitDeck.push_back(exitCardDeck);
        }
        v.Entities("exitCardDeck", exitDeck);
    }
}

void TableManagerPortfolio::OnCreate() {
    portfolio = Require<Portfolio>();
    boardGame = Require<BoardGame>();
    if (investSlider != nullptr) {
        investSlider->wholeNumbers = true;
        investSlider->minValue = 0.0f;
        investSlider->AddListener([this](float) { ValueChangeCheck(); });
    }
}

// Rebuilds the rows each time, as the holdings may have changed while the table was inactive, and
// starts closing a panel that was left open.
void TableManagerPortfolio::OnActivate() {
    RefreshList();
    if (IsPanelOpen()) {
        ClosePanel();
    }
}

void TableManagerPortfolio::OnUpdate() {
    engine::Input& input = GetScene().GetInput();
    // Escape is taken only while orders are accepted. During a refusal or the closing delay the
    // key is left unconsumed.
    if (isTakingOrders_ && input.GetKeyDown(engine::Key::Escape)) {
        input.ConsumeKey(engine::Key::Escape);
        ClosePanel();
    }
}

UI_PortfolioDeck* TableManagerPortfolio::HeldDeck() const {
    return DeckOn(portfolioDeck);
}

UI_PortfolioDeck* TableManagerPortfolio::ExitDeck() const {
    return DeckOn(exitCardDeck);
}

// Stays true through the closing delay, so it doesn't tell whether an order can still be placed;
// isTakingOrders_ does.
bool TableManagerPortfolio::IsPanelOpen() const {
    return investPanel != nullptr && investPanel->IsActiveSelf();
}

// Destroys the old rows and builds new ones from the portfolio. Without a portfolio both tables
// are left empty.
void TableManagerPortfolio::RefreshList() {
    engine::Scene& scene = GetScene();
    Clear(scene, activeContent);
    Clear(scene, exitContent);
    if (portfolio == nullptr) {
        return;
    }
    std::size_t held = 0;
    if (activeContent != nullptr && portfolioRowTemplate) {
        for (Startup* company : portfolio->HeldStartups()) {
            engine::Entity& row = scene.Instantiate(portfolioRowTemplate, activeContent);
            if (auto* r = row.GetComponentInChildren<TableRowActivePortfolio>(true)) {
                r->CreateRow(company->companyName, company->investmentCost,
                             company->equityPurchased, company->turnsLeft, *company);
            }
            ++held;
        }
    }
    std::size_t exited = 0;
    if (exitContent != nullptr && exitRowTemplate) {
        for (const auto& handle : portfolio->exitedCompanies) {
            // The exit list can hold handles whose entity is gone, and those get no row.
            Startup* company = engine::IsLive(handle) ? handle->GetComponent<Startup>() : nullptr;
            if (company == nullptr) {
                continue;
            }
            engine::Entity& row = scene.Instantiate(exitRowTemplate, exitContent);
            if (auto* r = row.GetComponentInChildren<TableRowExit>(true)) {
                r->CreateRow(*company);
            }
            ++exited;
        }
    }
    // The notes go by rows built, not list sizes, so an exit list of nothing but dead handles
    // still shows its empty note.
    if (activeEmptyNote != nullptr) {
        activeEmptyNote->SetActive(held == 0);
    }
    if (exitEmptyNote != nullptr) {
        exitEmptyNote->SetActive(exited == 0);
    }
}

void TableManagerPortfolio::OpenInvestPanel(Startup& startup) {
    // A company already on its way out (sold, floated or broke) takes no more money.
    if (startup.exit != Startup::exitTrading || investPanel == nullptr) {
        return;
    }
    iStartup = startup.GetHandle<Startup>();
    // Makes any hide still waiting from an earlier opening stale, so reopening within the delay
    // keeps the panel up.
    ++openings_;
    investPanel->SetActive(true);
    isTakingOrders_ = true;
    // Must be set before SetPoints, which sizes both the stake list and the slider from it.
    maxRunway = startup.addRunway;
    SetPoints();
    SetText(titleText, startup.companyName + " is raising funds!");
    // Growth is measured against the starting value: 50,000 grown to 75,000 shows 50%. A starting
    // value of zero or less shows 0% instead of dividing by it.
    SetText(growthText, "Growth: " +
                            NumberFormat::Format(
                                startup.startingValue > 0.0f
                                    ? (static_cast<double>(startup.value) - startup.startingValue) /
                                          startup.startingValue * 100.0
                                    : 0.0,
                                0) +
                            "%");
    // SetPoints moves the slider without notifying, so the button's state is set here as well as
    // in ValueChangeCheck.
    if (investButton != nullptr) {
        investButton->isPressable = SelectedOption() != 0;
    }
    FocusSlider();
    if (manTutorial != nullptr && manTutorial->TutorialIndex() == kFollowOnStep) {
        manTutorial->Pass();
    }
}

// Splits the round's equity into equal steps, one per turn of runway, with option 0 meaning no
// purchase. With a maxRunway of 4 and 0.20 on offer the points are 0, 0.05, 0.10 and 0.15, so the
// full 0.20 is not offered; the slider runs from 0 to 3 and starts at 2. A maxRunway of 0 leaves
// just the zero point, and the division is not reached.
void TableManagerPortfolio::SetPoints() {
    points.clear();
    const Startup* company = iStartup.Get();
    const float equityInRound = company != nullptr ? company->equityInRound : 0.0f;
    for (int i = 0; i < std::max(1, maxRunway); ++i) {
        points.push_back(
            i == 0 ? 0.0f : equityInRound / static_cast<float>(maxRunway) * static_cast<float>(i));
    }
    if (investSlider != nullptr) {
        investSlider->maxValue = static_cast<float>(std::max(0, maxRunway - 1));
        investSlider->SetValueWithoutNotify(static_cast<float>(std::max(0, maxRunway - 2)));
    }
    ShowOption();
}

// Rounds the slider's float to a whole index. A missing slider gives 0, which ReInvest treats as
// nothing chosen.
int TableManagerPortfolio::SelectedOption() const {
    if (investSlider == nullptr) {
        return 0;
    }
    return static_cast<int>(std::nearbyint(investSlider->Value()));
}

float TableManagerPortfolio::SelectedStake() const {
    const int i = SelectedOption();
    // The list is empty once the panel has ended, so an index left on the slider gives a zero
    // stake.
    if (i < 0 || static_cast<std::size_t>(i) >= points.size()) {
        return 0.0f;
    }
    return points[static_cast<std::size_t>(i)];
}

void TableManagerPortfolio::ShowOption() {
    const Startup* company = iStartup.Get();
    const int i = SelectedOption();
    const float stake = SelectedStake();
    valuePerPoint = company != nullptr ? company->costPercent : 0.0f;
    // The stake is a fraction while costPercent prices one percent, hence the 100. At 200 per
    // percent, a stake of 0.10 costs 2,000 and reads as +10% equity.
    cost = valuePerPoint * stake * 100.0f;
    totalInvestmentCost =
        MoneyDisplay::FormatOnce(MoneyVariant::HoldingsRows, cost, totalInvestmentCost);
    SetText(investText, "Invest " + totalInvestmentCost + " for +" +
                            NumberFormat::Format(static_cast<double>(stake) * 100.0, 0) +
                            "% equity.");
    SetText(roundsUpText, "+" + std::to_string(i) + " turns");
}

void TableManagerPortfolio::ValueChangeCheck() {
    // Keeps a slider move from overwriting the refusal text or re-enabling the button once orders
    // have stopped.
    if (!isTakingOrders_) {
        return;
    }
    ShowOption();
    if (investButton != nullptr) {
        investButton->isPressable = SelectedOption() != 0;
    }
}

void TableManagerPortfolio::ReInvest() {
    Startup* company = iStartup.Get();
    const int i = SelectedOption();
    if (!isTakingOrders_ || company == nullptr || portfolio == nullptr || i == 0) {
        return;
    }
    const float stake = SelectedStake();
    cost = valuePerPoint * stake * 100.0f;
    // A cost equal to the cash is accepted. A refusal stops orders first, so a second press does
    // nothing while the message shows, and the panel then hides without the closing animation.
    if (cost > portfolio->portfolioCash) {
        isTakingOrders_ = false;
        if (investButton != nullptr) {
            investButton->isPressable = false;
        }
        SetText(investText, refusalText);
        StartRoutine(Refusing(openings_));
        return;
    }
    company->ReInvest(stake, cost, i);
    RefreshList();
    // The deck is refreshed only if it is showing this same company.
    if (UI_PortfolioDeck* deck = HeldDeck(); deck != nullptr && deck->Company() == company) {
        deck->RefreshLabels();
    }
    ClosePanel();
    // Checked after the purchase, so the share just bought counts towards control.
    if (company->equityPurchased >= controllingShare && boardGame != nullptr) {
        boardGame->StartGame(*company);
    }
}

// Stops orders at once but leaves the panel active for the closing animation; ClosingPanel hides
// it after the delay.
void TableManagerPortfolio::ClosePanel() {
    if (!IsPanelOpen()) {
        return;
    }
    isTakingOrders_ = false;
    if (investButton != nullptr) {
        investButton->isPressable = false;
    }
    if (reinvestAnim != nullptr) {
        reinvestAnim->Play(closeState);
    }
    StartRoutine(ClosingPanel(openings_));
}

engine::Routine TableManagerPortfolio::ClosingPanel(int opening) {
    co_await engine::WaitSeconds{kCloseSeconds};
    // A mismatch means the panel was opened again during the wait, and that newer opening must
    // stay.
    if (opening == openings_) {
        EndPanel();
    }
}

engine::Routine TableManagerPortfolio::Refusing(int opening) {
    co_await engine::WaitSeconds{kRefusalSeconds};
    if (opening == openings_) {
        EndPanel();
    }
}

void TableManagerPortfolio::EndPanel() {
    points.clear();
    isTakingOrders_ = false;
    if (investPanel != nullptr) {
        investPanel->SetActive(false);
    }
}

void TableManagerPortfolio::OpenPortfolioDeck(Startup& item) {
    if (UI_PortfolioDeck* deck = HeldDeck()) {
        deck->OpenPitch(item);
    }
}

void TableManagerPortfolio::OpenExitDeck(Startup& item) {
    if (UI_PortfolioDeck* deck = ExitDeck()) {
        deck->OpenPitch(item);
    }
}

void TableManagerPortfolio::FocusSlider() {
    // Without the keyboard scheme there is no focus to move; a pointer player keeps none.
    engine::FocusNavigator* navigator = FindOptional<engine::FocusNavigator>();
    if (navigator == nullptr || navigator->FocusedEntity() == nullptr || investSlider == nullptr) {
        return;
    }
    if (auto* focus = investSlider->GetEntity().GetComponent<engine::Focusable>()) {
        navigator->SetFocus(focus);
    }
}

}  // namespace game
