/*
 * Keeps five counters of boosts and spends them through a panel. OpenBoosts picks the deck and
 * OpenPanel takes its company; ChangeBoost selects a kind, and PickBoost lowers the counter,
 * changes the company or its team, and fills the banner. The panel has two modes: with isPortfolio
 * set it stays until closed, otherwise a timer closes it. Counters are set up on creation and
 * written at checkpoints, and the labels follow them through Refresh.
 */
#include "game/companies/PowerUps.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/Startup.h"
#include "game/core/UI_InvestmentNotice.h"
#include "game/economy/TableManagerPortfolio.h"
#include "game/economy/UI_PortfolioDeck.h"
#include "game/persistence/SaveArchive.h"
#include "game/persistence/SavedGame.h"

namespace game {
namespace {

// A pivot lands the product somewhere between a good and a near-perfect fit.
constexpr int kPivotFitLow = 7;
constexpr int kPivotFitHigh = 9;
// The panel fades out over this long before it is put away.
constexpr float kFadeSeconds = 0.3f;

// Rows are found by kind number, so their order has to follow pivotKind to marketKind, 0 to 4; a
// row moved on its own would announce the wrong boost.
constexpr PowerUps::Kind kKinds[PowerUps::kindCount] = {
    {"Pivot Product", "Pivot!!",
     " ' Your product looked great initially but now you're doing a Ross trying to get it to fit "
     "the market'",
     "Product fit re-roll"},
    {"Exit Mentor", "Exit me", " ' Consult this! Adding a friendly push to get this company sold'",
     "+3 exit chance"},
    {"Incubator", "Incubator",
     " ' Like eggs, startups need somewhere warm and cosy to hatch. Unlike eggs, our incubator has "
     "no chickens...'",
     "+3 value growth +3 investability"},
    {"Train team", "Management training",
     "'Your most important asset is a great team. It's a shame about this one...'",
     "Team level increased"},
    {"Market expert", "Market Penetration", "I want this product in every house and in every hand.",
     "+3 to sales"},
};

void Show(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

void SetShown(engine::Entity* entity, bool shown) {
    if (entity != nullptr) {
        entity->SetActive(shown);
    }
}

bool IsValidKind(int index) {
    return index >= 0 && index < PowerUps::kindCount;
}

}  // namespace

const PowerUps::Kind& PowerUps::KindAt(int index) {
    // An index outside the table falls back to the first row, so the lookup stays in range for
    // every input.
    return kKinds[IsValidKind(index) ? index : 0];
}

void PowerUps::VisitFields(engine::FieldVisitor& v) {
    // Persist runs against the visitor here, so the five counters are listed once for showing,
    // loading and saving.
    SaveArchive shown = SaveArchive::Showing(v);
    Persist(shown);
    v.Field("isNewGame", isNewGame);
    v.Field("isTutorialOverride", isTutorialOverride);
    if (v.IsDump()) {
        v.Field("boostIndex", boostIndex);
        v.Field("isPortfolio", isPortfolio);
        v.Field("waitTime", waitTime);
        std::string company = startup ? startup->companyName : std::string();
        v.Field("startup", company);
        bool isPanelShown = IsPanelShown();
        bool isBannerShown = bannerObject != nullptr && bannerObject->IsActiveInHierarchy() &&
                             bannerAnim != nullptr && bannerAnim->CurrentState() == bannerState;
        std::string selected = IsValidKind(boostIndex) ? KindAt(boostIndex).name : "";
        bool canApply = CanApply(boostIndex);
        v.Field("isPanelShown", isPanelShown);
        v.Field("isBannerShown", isBannerShown);
        v.Field("boostText", selected);
        v.Field("canApply", canApply);
        std::string title = bannerTitle != nullptr ? bannerTitle->text : std::string();
        std::string body = bannerBody != nullptr ? bannerBody->text : std::string();
        std::string effect = bannerEffect != nullptr ? bannerEffect->text : std::string();
        v.Field("bannerTitle", title);
        v.Field("bannerBody", body);
        v.Field("bannerEffect", effect);
    }
}

void PowerUps::OnCreate() {
    banner = FindOptional<UI_InvestmentNotice>();
    isNewGame = SavedGame::IsNewGame(GetScene().Saves(), isNewGame);
    if (anim == nullptr && powerupPanel != nullptr) {
        anim = powerupPanel->GetComponent<engine::Animator>();
    }
    // Tested once isNewGame is known. The tutorial override goes through LoadBoosts even in a new
    // game, because that is where its one boost of each kind is set.
    if (!isNewGame || isTutorialOverride) {
        LoadBoosts();
        return;
    }
    pivotBoosts = 0;
    exitBoosts = 0;
    valueBoosts = 0;
    teamBoosts = 0;
    marketBoosts = 0;
}

void PowerUps::OnStart() {
    SetShown(powerupPanel, false);
    SetShown(boostPanel, false);
    SetShown(acceptButton, false);
    SetShown(rejectButton, false);
    Refresh();
}

void PowerUps::OnUpdate() {
    if (GetScene().GetInput().GetKeyDown(engine::Key::W)) {
        LevelUpBoosts(1, 1, 1, 1, 1);
        if (banner != nullptr) {
            banner->Show(grantedMessage);
        }
    }
    if (powerupPanel == nullptr || !powerupPanel->IsActiveSelf()) {
        return;
    }
    engine::Input& input = GetScene().GetInput();
    if (isPortfolio && input.GetKeyDown(engine::Key::Escape)) {
        // Consumed so that other readers of Escape do not act on the same press.
        input.ConsumeKey(engine::Key::Escape);
        CloseBoosts();
        return;
    }
    if (!isPortfolio) {
        waitTime -= GetScene().Clock().DeltaTime();
        if (waitTime <= 0.0f) {
            ClosePanel();
            // The panel stays active for the 0.3 second fade. A fresh 4 second wait keeps this
            // branch from closing it again each frame meanwhile.
            waitTime = closedWait;
        }
    }
}

bool PowerUps::IsPanelShown() const {
    // An active panel is not enough, since it stays active while the closing animation plays.
    return powerupPanel != nullptr && powerupPanel->IsActiveInHierarchy() && anim != nullptr &&
           anim->CurrentState() == openState;
}

void PowerUps::OpenBoosts(bool isActive) {
    // The deck and the mode are set before OpenPanel, which reads both to find the company on
    // show.
    portDeck = isActive ? activeDeck : exitDeck;
    isPortfolio = true;
    OpenPanel();
    if (tableMan == nullptr) {
        tableMan = Require<TableManagerPortfolio>();
    }
    SetShown(acceptButton, true);
    SetShown(rejectButton, true);
    ChangeBoost(0);
    Refresh();
}

void PowerUps::OpenPanel() {
    // Numbers this opening. A fade begun under number 1 finds 2 here if the panel was reopened
    // within 0.3 seconds, and then leaves it alone.
    ++openings_;
    SetShown(powerupPanel, true);
    SetShown(boostPanel, true);
    if (anim != nullptr) {
        anim->Play(openState);
    }
    if (isPortfolio) {
        Startup* company = portDeck != nullptr ? portDeck->Company() : nullptr;
        // A deck with no company leaves the handle empty, and CanApply then refuses every kind.
        startup = company != nullptr ? company->GetHandle<Startup>() : engine::Handle<Startup>();
        SetShown(acceptButton, true);
        SetShown(rejectButton, true);
    }
    waitTime = openWait;
    Refresh();
}

void PowerUps::ChangeBoost(int index) {
    // An index outside 0 to 4 is stored too: the name label then keeps its text and ShowChoice
    // clears the status line.
    boostIndex = index;
    waitTime = openWait;
    if (IsValidKind(index)) {
        Show(boostText, KindAt(index).name);
    }
    ShowChoice();
}

int* PowerUps::CounterOf(int index) {
    switch (index) {
        case pivotKind:
            return &pivotBoosts;
        case exitKind:
            return &exitBoosts;
        case incubatorKind:
            return &valueBoosts;
        case teamKind:
            return &teamBoosts;
        case marketKind:
            return &marketBoosts;
        default:
            return nullptr;
    }
}

int PowerUps::CountOf(int index) const {
    switch (index) {
        case pivotKind:
            return pivotBoosts;
        case exitKind:
            return exitBoosts;
        case incubatorKind:
            return valueBoosts;
        case teamKind:
            return teamBoosts;
        case marketKind:
            return marketBoosts;
        default:
            return 0;
    }
}

bool PowerUps::CanApply(int index) const {
    const Startup* company = startup.Get();
    // CountOf gives 0 for an unknown kind, so this also turns away a bad index before the switch.
    if (company == nullptr || CountOf(index) <= 0) {
        return false;
    }
    switch (index) {
        case exitKind:
            return !company->isExitExpert;
        case incubatorKind:
            return !company->isAccelerated;
        case marketKind:
            return !company->isMarketExpert;
        // Pivots and training can be repeated on one company while the counter lasts.
        default:
            return true;
    }
}

void PowerUps::PickBoost() {
    SetShown(bannerObject, true);
    Startup* company = startup.Get();
    if (company != nullptr && CanApply(boostIndex)) {
        // CanApply has already found a count of at least 1, so CounterOf cannot be null here and
        // the counter cannot go negative.
        --*CounterOf(boostIndex);
        Apply(boostIndex, *company);
        if (bannerAnim != nullptr) {
            bannerAnim->Play(bannerState);
        }
        const Kind& kind = KindAt(boostIndex);
        Show(bannerTitle, kind.bannerTitle);
        Show(bannerBody, kind.bannerBody);
        Show(bannerEffect, kind.bannerEffect);
    }
    if (portDeck != nullptr) {
        portDeck->RefreshLabels();
    }
    // Applying may have used up the last boost or set a one-off flag, so the button and status
    // line are worked out anew.
    Refresh();
}

void PowerUps::Apply(int index, Startup& company) {
    switch (index) {
        case pivotKind:
            // Both ends count, so the fit becomes 7, 8 or 9 whatever it was before; a 9 can drop
            // to 7.
            company.productFit = GetScene().Random().RangeInclusive(kPivotFitLow, kPivotFitHigh);
            break;
        case exitKind:
            company.isExitExpert = true;
            break;
        case incubatorKind:
            company.isAccelerated = true;
            break;
        case teamKind:
            if (CompanyTeam* team = company.GetEntity().GetComponent<CompanyTeam>()) {
                team->LevelTeam();
            }
            break;
        case marketKind:
            company.isMarketExpert = true;
            break;
        default:
            break;
    }
}

void PowerUps::CloseBoosts() {
    ClosePanel();
    SetShown(acceptButton, false);
    SetShown(rejectButton, false);
    // This lets the countdown run during the fade, but in portfolio use waitTime has not moved
    // from its 3 seconds, so it cannot close the panel a second time.
    isPortfolio = false;
}

void PowerUps::ClosePanel() {
    if (anim != nullptr) {
        anim->Play(closeState);
    }
    if (powerupPanel != nullptr && powerupPanel->IsActiveSelf()) {
        StartRoutine(PutPanelAway(openings_));
    }
}

engine::Routine PowerUps::PutPanelAway(int opening) {
    co_await engine::WaitSeconds{kFadeSeconds};
    // A panel opened again while it faded stays.
    if (opening == openings_) {
        SetShown(powerupPanel, false);
    }
}

void PowerUps::LevelUpBoosts(int exit, int value, int pivot, int team, int market) {
    // The arguments are five ints in an order unlike the fields', so a swap would compile: (1, 0,
    // 2, 0, 0) gives one exit mentor and two pivots.
    exitBoosts += exit;
    valueBoosts += value;
    pivotBoosts += pivot;
    teamBoosts += team;
    marketBoosts += market;
    Refresh();
}

void PowerUps::ShowChoice() {
    const bool canApply = CanApply(boostIndex);
    if (acceptButton != nullptr) {
        if (auto* button = acceptButton->GetComponent<engine::Button>()) {
            button->isPressable = canApply;
        }
    }
    // The checks narrow in turn: unknown kind, none left, then already owned. With boosts left but
    // no company, the count is still shown, though the button is off.
    int* counter = CounterOf(boostIndex);
    if (counter == nullptr) {
        Show(statusText, "");
    } else if (*counter <= 0) {
        Show(statusText, "None left: level up to win more");
    } else if (!canApply && startup) {
        Show(statusText, "This company already has one");
    } else {
        Show(statusText, std::to_string(*counter) + " left");
    }
}

void PowerUps::Refresh() {
    Show(pivotCount, std::to_string(pivotBoosts));
    Show(exitCount, std::to_string(exitBoosts));
    Show(valueCount, std::to_string(valueBoosts));
    Show(teamCount, std::to_string(teamBoosts));
    Show(marketCount, std::to_string(marketBoosts));
    ShowChoice();
}

void PowerUps::LoadBoosts() {
    if (isTutorialOverride) {
        pivotBoosts = exitBoosts = valueBoosts = teamBoosts = marketBoosts = 1;
        return;
    }
    SaveArchive loading = SaveArchive::Loading(GetScene());
    Persist(loading);
    // A damaged save never leaves the firm owing boosts.
    for (int kind = 0; kind < kindCount; ++kind) {
        // Kinds 0 to 4 each have a counter, so the pointer is never null; a loaded -2 becomes 0.
        int* counter = CounterOf(kind);
        *counter = std::max(0, *counter);
    }
}

void PowerUps::SaveBoosts() {
    // The tutorial plays with a set of its own, and writing it would replace the counts in the
    // save.
    if (isTutorialOverride) {
        return;
    }
    SaveArchive saving = SaveArchive::Saving(GetScene().Saves());
    Persist(saving);
}

void PowerUps::Persist(SaveArchive& a) {
    // A loading archive fills the counters here and a saving one reads them, so a new counter
    // needs just one line for both.
    a.Field(keys::TeamBoosts, "teamBoosts", teamBoosts);
    a.Field(keys::ExitBoosts, "exitBoosts", exitBoosts);
    a.Field(keys::ValueBoosts, "valueBoosts", valueBoosts);
    a.Field(keys::PivotBoosts, "pivotBoosts", pivotBoosts);
    a.Field(keys::MarketBoosts, "marketBoosts", marketBoosts);
}

void PowerUps::OnCheckpoint() {
    SaveBoosts();
}

}  // namespace game
