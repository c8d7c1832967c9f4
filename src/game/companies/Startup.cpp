/*
 * Simulates one company from its first appearance to its sale, flotation or failure. On start it
 * either draws a new company from ranges that depend on the player's level or, when marked as
 * restored, keeps its stored state and opens a new round. Each ProgressTime call then rates the
 * market, moves the valuation and may lead to an exit, outside money or bankruptcy; once exit
 * leaves exitTrading, that call does nothing. The return is derived from investedValue, which is
 * derived from value and equityPurchased, so they are refreshed in that order.
 */
#include "game/companies/Startup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/EntityList.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/GO_Sector.h"
#include "game/companies/ReturnOnInvestment.h"
#include "game/companies/SectorManager.h"
#include "game/content/ContentLibrary.h"
#include "game/content/SO_StartupData.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "game/events/NoticeManager.h"
#include "game/persistence/StoreAccess.h"

namespace game {

namespace {

// The position is the stage index, so the order must match stageAcquired (4), stagePublic (5) and
// stageBroke (6), and the 0 to 3 that EvaluateStage picks.
constexpr const char* kStageNames[Startup::stageCount] = {
    "Seed", "Series A", "Series B", "Series C", "Acquired", "Public", "Broke"};

constexpr const char* kBusinessModels[10] = {
    "Subscription", "Bundle Deals", "Freemium",    "Razor Blade", "Product-Service",
    "Lease",        "Crowdsource",  "One-for-One", "Franchise",   "Open Source"};

// Under the default rounding mode a tie goes to the even multiple: 25,000 becomes 20,000 and
// 35,000 becomes 40,000.
float RoundToTenThousand(float amount) {
    return static_cast<float>(std::nearbyint(static_cast<double>(amount) / 10000.0) * 10000.0);
}

}  // namespace

const char* Startup::BusinessModelName(int index) {
    return index >= 0 && index < 10 ? kBusinessModels[index] : "";
}

// The manager pointers, companyData and isLoaded are not visited: OnCreate looks the managers up
// again, LoadCompanyData finds the pitch record and AdoptRestored sets the flag.
void Startup::VisitFields(engine::FieldVisitor& v) {
    v.Field("traits", traits);
    v.Field("businessModel", businessModel);
    v.Field("ipOwned", ipOwned);
    v.Field("companyName", companyName);
    v.Field("companySummary", companySummary);
    v.Field("sector", sector);
    v.Field("startingValue", startingValue);
    v.Field("value", value);
    v.Field("investedValue", investedValue);
    v.Field("growthLastTurn", growthLastTurn);
    v.Field("productFit", productFit);
    v.Field("equityInRound", equityInRound);
    v.Field("costPercent", costPercent);
    v.Field("totalInvestmentCost", totalInvestmentCost);
    v.Field("investmentCost", investmentCost);
    v.Field("equityPurchased", equityPurchased);
    v.Field("inPortfolio", inPortfolio);
    v.Field("isFailing", isFailing);
    v.Field("investable", investable);
    v.Field("addRunway", addRunway);
    v.Field("productModifier", productModifier);
    v.Field("exitModifier", exitModifier);
    v.Field("modMax", modMax);
    v.Field("isBeginnersLuck", isBeginnersLuck);
    v.Field("isAccelerated", isAccelerated);
    v.Field("isExitExpert", isExitExpert);
    v.Field("isMarketExpert", isMarketExpert);
    v.Field("isZombie", isZombie);
    v.Field("turnsActive", turnsActive);
    v.Field("turnsLeft", turnsLeft);
    v.Field("incubatorTurns", incubatorTurns);
    v.Field("returnOnInvestment", returnOnInvestment);
    v.Field("isPreventExit", isPreventExit);
    v.Field("exit", exit);
    v.Field("diversityRating", diversityRating);
    v.Field("companyStages", companyStages);
    v.Field("companyStage", companyStage);
    v.Field("companyStageIndex", companyStageIndex);
    v.Field("playerLevel", playerLevel);
    // Drawn again whenever a company is set up, so a save leaves them out.
    if (v.IsDump()) {
        v.Field("obtainableMarket", obtainableMarket);
        v.Field("marketMod", marketMod);
    }
}

void Startup::OnCreate() {
    LookUpManagers();
}

// The order matters: CheckMarket looks up the sector name that SetCompany fills in for a new
// company. AdoptRestored has to mark a restored company before this runs, or its stored state is
// drawn over.
void Startup::OnStart() {
    SetTeam();
    SetCompany();
    CheckMarket();
}

void Startup::LookUpManagers() {
    portfolio = Require<Portfolio>();
    gameLogic = Require<GameLogic>();
    companyTeam = GetEntity().GetComponent<CompanyTeam>();
    noticeManager = Require<NoticeManager>();
    sectorManager = Require<SectorManager>();
}

void Startup::SetTeam() {
    // A restored company keeps its stored diversityRating.
    if (!isLoaded && companyTeam) {
        diversityRating = companyTeam->SetTeam();
    }
}

void Startup::SetCompany() {
    if (isLoaded) {
        // A damaged save may hold a stage list or index the views cannot show.
        if (companyStages.size() != stageCount) {
            companyStages.assign(std::begin(kStageNames), std::end(kStageNames));
        }
        // Clamps the stored index and derives the stage name from it again, so the two agree
        // whatever the save held.
        ChangeCompanyStage(companyStageIndex);
        LoadCompanyData();
        NewInvestmentRound();
        return;
    }
    if (companyData) {
        companyName = companyData->CompanyName();
        companySummary = companyData->Summary();
        sector = companyData->Sector();
    }
    // Must come before the switch, which depends on the playerLevel and companyStageIndex set
    // here.
    SetCompanystage();

    engine::RandomSource& random = GetScene().Random();
    const float level = static_cast<float>(playerLevel);
    switch (companyStageIndex) {
        case 0:
            // At level 5 this gives 700,000, and the draw below then places value between 560,000
            // and 840,000.
            startingValue = level * 100000.0f + 200000.0f;
            turnsLeft = 2;
            break;
        case 1:
            startingValue = level * 2000000.0f + 200000.0f;
            turnsLeft = random.RangeInclusive(2, 4);
            break;
        default:
            startingValue = level * 2000000.0f + 200000.0f;
            turnsLeft = random.RangeInclusive(2, 6);
            break;
    }
    value = RoundToTenThousand(startingValue * random.Range(0.8f, 1.2f));
    costPercent = value / 100.0f;
    equityInRound = random.Range(0.2f, 0.3f);
    // The price of the whole round: 0.25 of a 700,000 company is 175,000, which rounds to 180,000.
    totalInvestmentCost = RoundToTenThousand(equityInRound * value);
    equityPurchased = 0.0f;
    productFit = random.RangeInclusive(1, 9);
    SetTraits();
    SetBoard();
    SetIP();
    SetBusinessModel();
    Save();
}

// Higher player levels bring older companies and, above level 10, a chance of later stages; up to
// level 10 the stage is Seed.
void Startup::SetCompanystage() {
    if (portfolio) {
        playerLevel = portfolio->playerLevel;
    }
    engine::RandomSource& random = GetScene().Random();
    int stageIndex = 0;
    if (playerLevel <= 10) {
        turnsActive = random.RangeInclusive(0, 4);
    } else if (playerLevel <= 20) {
        turnsActive = random.RangeInclusive(5, 9);
        stageIndex = random.RangeInclusive(0, 1);
    } else if (playerLevel <= 30) {
        turnsActive = random.RangeInclusive(10, 29);
        stageIndex = random.RangeInclusive(0, 2);
    } else {
        turnsActive = random.RangeInclusive(30, 49);
        stageIndex = random.RangeInclusive(0, 2);
    }
    ChangeCompanyStage(stageIndex);
    // ExitRoll does nothing until turnsActive reaches this mark. A company created at 2 with a
    // draw of 3 gets the mark 5, so its third turn is the first that can roll.
    incubatorTurns = turnsActive + random.RangeInclusive(3, 5);
}

// Adds one or two traits from 2 to 10, which may be equal, then with 3 chances in 10 a trait of 0
// or 1. Only that last draw can produce zombieTrait. The list is appended to and not cleared, so
// this must run once per company.
void Startup::SetTraits() {
    engine::RandomSource& random = GetScene().Random();
    const int a = random.RangeInclusive(0, 9);
    traits.push_back(random.RangeInclusive(2, 10));
    if (a >= 5) {
        traits.push_back(random.RangeInclusive(2, 10));
    }
    if (random.RangeInclusive(0, 9) >= 7) {
        traits.push_back(random.RangeInclusive(0, 1));
    }
    if (std::find(traits.begin(), traits.end(), zombieTrait) != traits.end()) {
        isZombie = true;
    }
}

void Startup::SetBoard() {
    engine::RandomSource& random = GetScene().Random();
    const int a = random.RangeInclusive(0, 9);
    // Out of ten equally likely results, 0 to 5 give no draw, 6 and 7 one, 8 two and 9 three.
    // Draws can repeat, so three of them may still set a single flag.
    const int draws = a == 9 ? 3 : a == 8 ? 2 : (a == 6 || a == 7) ? 1 : 0;
    for (int i = 0; i < draws; ++i) {
        switch (random.RangeInclusive(0, 2)) {
            case 0:
                isAccelerated = true;
                break;
            case 1:
                isExitExpert = true;
                break;
            default:
                isMarketExpert = true;
                break;
        }
    }
}

// Appends exactly two entries. In both, 0 has an even chance and 1 has 2 in 10; the remaining 3 in
// 10 give 2 in the first entry and 3 in the second.
void Startup::SetIP() {
    engine::RandomSource& random = GetScene().Random();
    const int first = random.RangeInclusive(0, 9);
    ipOwned.push_back(first < 5 ? 0 : first <= 7 ? 2 : 1);
    const int second = random.RangeInclusive(0, 9);
    ipOwned.push_back(second < 5 ? 0 : second <= 7 ? 3 : 1);
}

void Startup::SetBusinessModel() {
    businessModel = BusinessModelName(GetScene().Random().RangeInclusive(0, 9));
}

void Startup::CheckMarket() {
    if (sectorManager) {
        go_Sector = sectorManager->GetSector(sector);
    }
    // The share is drawn anew on each call, so marketMod can change from turn to turn. A
    // marketSize of 800 with a share of 0.2 gives 160 and a marketMod of 2; without a sector both
    // are 0.
    obtainableMarket =
        go_Sector ? go_Sector->marketSize * GetScene().Random().Range(0.05f, 0.25f) : 0.0f;
    marketMod = obtainableMarket > 200.0f   ? 3.0f
                : obtainableMarket > 100.0f ? 2.0f
                : obtainableMarket > 50.0f  ? 1.0f
                                            : 0.0f;
}

void Startup::ProgressTime() {
    if (exit != exitTrading) {
        return;
    }
    // Runs before the valuation step because modMax below includes this turn's marketMod.
    CheckMarket();
    ++turnsActive;
    --turnsLeft;
    if (companyTeam) {
        companyTeam->ProgressTurn();
    }
    if (turnsLeft >= 1) {
        const int fitTens = productFit / 10;  // each whole ten of product fit is worth 3
        productModifier = static_cast<float>(3 * fitTens);
        modMax = productModifier + static_cast<float>(diversityRating) + marketMod +
                 (isAccelerated ? 3.0f : 0.0f) + (isBeginnersLuck ? 3.0f : 0.0f) +
                 (isMarketExpert ? 3.0f : 0.0f);
        // One end of the range for the growth factor. A diversityRating of 2, a marketMod of 1 and
        // isAccelerated make modMax 6 and the ceiling 1.5, so value is multiplied by 0.8 to 1.5.
        // With modMax below 4 the ceiling is under 1 and the company can only shrink, and below
        // 3.2 it falls under 0.8, which is why min and max put the ends in order.
        const float ceiling = modMax * 0.25f;
        const float oldValue = value;
        float newValue =
            oldValue * GetScene().Random().Range(std::min(0.8f, ceiling), std::max(0.8f, ceiling));
        // Keeps a trading company from shrinking towards zero: at 10,000 or less it gets a new
        // small value instead. The growth figure below is taken from this replaced value.
        if (newValue <= 10000.0f) {
            newValue = static_cast<float>(GetScene().Random().RangeInclusive(10000, 49999));
        }
        newValue = std::min(newValue, valueCeiling);
        value = newValue;
        investedValue = value * equityPurchased;
        growthLastTurn = oldValue > 0.0f ? (newValue - oldValue) / oldValue * 100.0f : 0.0f;
        UpdateReturn(investedValue);
        // The routine waits before it rolls, so the rest of this turn is finished by the time an
        // exit is decided.
        StartRoutine(ExitRoll());
        NewInvestmentRound();
        // With more than 3 turns left the turn ends here. At exactly 3 the company is only marked
        // as failing; at 2 or fewer it also tries to raise money.
        if (turnsLeft > 3) {
            return;
        }
        isFailing = true;
        if (turnsLeft == 3) {
            return;
        }
    }
    // Also reached with turnsLeft at 0 or below, where the valuation step was skipped and
    // growthLastTurn still holds an earlier figure. A successful raise at -1 adds 3 to 5 turns, so
    // the company avoids GoBroke.
    InvestRoll();
    if (turnsLeft < 0) {
        GoBroke();
    }
}

engine::Routine Startup::ExitRoll() {
    if (turnsActive < incubatorTurns || isPreventExit) {
        co_return;
    }
    exitModifier = isExitExpert ? 10.0f : 0.0f;
    const float luck = isZombie ? -25.0f : 0.0f;
    co_await engine::WaitSeconds(0.1f);
    // Something else may have settled the company in the meantime (the gauge, the gauntlet, an
    // event); a sold or broke company must not be sold again.
    if (exit != exitTrading) {
        co_return;
    }
    // The upper bound sets the odds, as a roll under 85 means no exit. A zombie with a
    // diversityRating of 3 and no exit expert gets 75 + 9 = 84 and cannot exit; a rating of 4
    // gives 87 and a slim chance.
    const int upper =
        static_cast<int>(std::nearbyint(exitModifier + luck)) + 3 * diversityRating + 100;
    const int roll = GetScene().Random().Range(0, upper);
    if (roll < 85 || turnsLeft < 1) {
        co_return;
    }
    // Rolls of 85 to 97 are a sale and higher ones a flotation. A company still at Seed keeps
    // trading on a high roll, judged by the stage the current valuation gave it.
    if (roll <= 97) {
        exit = exitAcquired;
        if (inPortfolio) {
            SendToAcquire();
        } else {
            LeaveGame();
        }
    } else if (companyStageIndex >= 1) {
        exit = exitFloated;
        if (inPortfolio) {
            SendToIPO();
        } else {
            LeaveGame();
        }
    }
}

void Startup::InvestRoll() {
    // Growth of 40 percent, isAccelerated and a diversityRating of 4 give 40 + 10 + 12 = 62, which
    // passes the threshold of 60.
    investable = growthLastTurn + (isBeginnersLuck ? 10.0f : 0.0f) +
                 (isAccelerated ? 10.0f : 0.0f) + 3.0f * static_cast<float>(diversityRating);
    if (investable < 60.0f) {
        return;
    }
    turnsLeft += GetScene().Random().RangeInclusive(3, 5);
    // New outside money dilutes the firm's stake: holding 0.25 through a round that sells 0.2
    // leaves 0.2.
    equityPurchased *= 1.0f - equityInRound;
    if (inPortfolio && noticeManager) {
        noticeManager->AddToExitList(GetEntity());
    }
}

void Startup::NewInvestmentRound() {
    engine::RandomSource& random = GetScene().Random();
    addRunway = random.RangeInclusive(3, 4);
    value = RoundToTenThousand(value);
    // The price of one percent of the company: 20,000 at a value of 2,000,000.
    costPercent = value / 100.0f;
    equityInRound = random.Range(0.1f, 0.25f);
    EvaluateStage();
}

void Startup::EvaluateStage() {
    // A company that has exited keeps its Acquired, Public or Broke stage, even when a restored
    // one opens a new round.
    if (exit != exitTrading) {
        return;
    }
    // Each bound belongs to the higher stage, so exactly 2,000,000 is Series A. A falling value
    // moves a company back down.
    const int index = value < 2000000.0f    ? 0
                      : value < 20000000.0f ? 1
                      : value < 50000000.0f ? 2
                                            : 3;
    ChangeCompanyStage(index);
}

void Startup::ChangeCompanyStage(int index) {
    companyStageIndex = std::clamp(index, 0, stageCount - 1);
    const std::size_t i = static_cast<std::size_t>(companyStageIndex);
    // Falls back to the built-in name when the stored list is too short for the index.
    companyStage = i < companyStages.size() ? companyStages[i] : kStageNames[i];
}

void Startup::Invest(float PurchasedEquity, float playerInvestment) {
    if (!portfolio) {
        return;
    }
    // A company already held is refused in the same way as a payment the firm cannot afford, and
    // nothing about it changes.
    if (inPortfolio || playerInvestment > portfolio->portfolioCash) {
        portfolio->InsufficientCash();
        if (gameLogic) {
            gameLogic->CloseInvestmentCanvas();
        }
        return;
    }
    equityPurchased = PurchasedEquity;
    GetEntity().SetParent(&portfolio->GetEntity());
    // The valuation rises by the full price of the round, not by playerInvestment. This must
    // precede NewInvestmentRound, which rounds value and picks the stage from it.
    value += totalInvestmentCost;
    investmentCost = playerInvestment;
    turnsLeft += 2;
    portfolio->AddToPortfolio(GetEntity(), playerInvestment);
    if (companyTeam) {
        companyTeam->Diversitychange();
    }
    inPortfolio = true;
    NewInvestmentRound();
}

// Value and stake grow before investedValue is taken, and the cost grows before the return is.
// Adding 0.1 for 100,000 to a 0.2 stake in a 1,000,000 company gives 0.3 of 1,100,000, or 330,000.
void Startup::ReInvest(float equitySelected, float cost, int runway) {
    isFailing = false;
    equityPurchased += equitySelected;
    value += cost;
    investedValue = value * equityPurchased;
    investmentCost += cost;
    turnsLeft += runway;
    UpdateReturn(investedValue);
    if (portfolio) {
        portfolio->ReInvest(cost);
    }
    EvaluateStage();
}

void Startup::RejectPitch() {
    if (!gameLogic) {
        return;
    }
    gameLogic->RejectPitch(GetEntity());
    GetEntity().SetParent(&gameLogic->GetEntity());
}

void Startup::RejectPitchNoInvest() {
    if (gameLogic) {
        gameLogic->RejectPitchNoInvest();
    }
    RejectPitch();
}

void Startup::SendToAcquire() {
    // ExitRoll has already set this; setting it here as well covers direct calls.
    exit = exitAcquired;
    UpdateReturn(investedValue);
    if (noticeManager) {
        noticeManager->AddToExitList(GetEntity());
    }
    ChangeCompanyStage(stageAcquired);
}

void Startup::SendToIPO() {
    exit = exitFloated;
    ++turnsLeft;
    if (noticeManager) {
        noticeManager->AddToIPOList(GetEntity());
    }
    ChangeCompanyStage(stagePublic);
}

void Startup::GoBroke() {
    exit = exitBroke;
    value = 0.0f;
    investedValue = 0.0f;
    ChangeCompanyStage(stageBroke);
    // Gives -1, a total loss, if the firm ever paid for the company, and 0 otherwise.
    UpdateReturn(0.0f);
    if (!inPortfolio) {
        // LeaveGame destroys the entity, so nothing may follow it but the return.
        LeaveGame();
        return;
    }
    if (portfolio) {
        portfolio->RemoveFromPortfolio(GetEntity());
    }
    if (noticeManager) {
        noticeManager->AddToExitList(GetEntity());
    }
}

void Startup::LeaveGame() {
    engine::Entity& self = GetEntity();
    if (gameLogic) {
        gameLogic->BrokePitch(companyData);
        auto& pile = gameLogic->rejectedPitches;
        // The company's handle is taken out of the rejected pile before the entity is destroyed,
        // so the pile keeps no entry for it.
        pile.erase(std::remove_if(pile.begin(), pile.end(),
                                  [&self](const engine::Handle<engine::Entity>& h) {
                                      return h.Get() == &self;
                                  }),
                   pile.end());
    }
    GetScene().Destroy(self);
}

// Settles at the current investedValue, whereas IPOCompany settles at an amount its caller
// supplies. Both leave the entity alive on the portfolio's exit list; BrokeCompany takes it off
// and destroys it.
void Startup::ExitCompany() {
    UpdateReturn(investedValue);
    if (portfolio) {
        portfolio->StartupExit(investedValue, companyName);
        portfolio->AddToExitList(GetEntity());
    }
}

void Startup::BrokeCompany() {
    if (portfolio) {
        portfolio->RemoveExitList(GetEntity());
    }
    if (gameLogic) {
        gameLogic->BrokePitch(companyData);
    }
    GetScene().Destroy(GetEntity());
}

void Startup::IPOChangeValue(float multiplier) {
    // std::min would pass a NaN product straight through to value, so a multiplier that is not
    // finite is dropped first.
    if (!std::isfinite(multiplier)) {
        return;
    }
    value = std::min(value * multiplier, valueCeiling);
    investedValue = value * equityPurchased;
    UpdateReturn(investedValue);
}

void Startup::IPOCompany(float ipoValue) {
    UpdateReturn(ipoValue);
    if (portfolio) {
        portfolio->StartupExit(ipoValue, companyName);
        portfolio->AddToExitList(GetEntity());
    }
}

void Startup::UpdateReturn(float stakeValue) {
    returnOnInvestment = ReturnOnInvestment(stakeValue, investmentCost);
}

void Startup::SetStartupInfo(const SO_StartupData* pitchRef) {
    companyData = pitchRef;
}

// Stores only a reference to the pitch record, keyed by company name, so two companies with the
// same name would share one entry.
void Startup::Save() {
    if (!companyData) {
        return;
    }
    StoreAccess::Write(GetScene().Saves(), keys::StartupData, companyName,
                       companyData->StoredRef());
}

void Startup::LoadCompanyData() {
    const std::optional<engine::RecordRef> stored =
        StoreAccess::Read(GetScene().Saves(), keys::StartupData, companyName);
    // With no stored entry or no library, companyData stays as it was; the same holds when the
    // library does not know the id.
    if (!stored || !contentLibrary) {
        return;
    }
    if (const SO_StartupData* record = contentLibrary->FindStartup(stored->id)) {
        companyData = record;
    }
}

void Startup::AdoptRestored(std::vector<engine::Handle<engine::Entity>>& companies,
                            engine::Entity& holder) {
    // Must come first, since the loop uses each handle without checking it.
    engine::DropDead(companies);
    for (const auto& handle : companies) {
        handle->SetParent(&holder);
        if (Startup* startup = handle->GetComponent<Startup>()) {
            startup->isLoaded = true;
        }
    }
}

}  // namespace game
