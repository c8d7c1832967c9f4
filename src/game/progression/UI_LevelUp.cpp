/*
 * Announces the firm's progress in two ways. A level-up writes the panel's labels, draws a gift of
 * boosts, plays the panel and its sound and, if the stage rose, starts a front page. The launch
 * and a record deal start front pages of their own. Every front page waits out paperDelay in a
 * routine before OpenPaper sets paperActive and shows the newspaper. Closing runs the other way:
 * the animation plays first, and a second routine then clears the flag and hides the newspaper.
 */
#include "game/progression/UI_LevelUp.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Label.h"
#include "game/companies/PowerUps.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/Portfolio.h"
#include "game/persistence/StoreAccess.h"
#include "game/progression/FirmName.h"

namespace game {
namespace {

// Indexed by stage number, the same 0 to 4 that StagePaper switches on. A new stage needs a name
// here, a higher kStageNameCount and a case there.
constexpr const char* kStageNames[] = {"Seed", "Series A", "Series B", "Series C",
                                       "Too big to fail"};
constexpr int kStageNameCount = 5;

// Gift kinds as drawn: 1 exit, 2 value, 3 team, 4 pivot, 5 market.
constexpr int kGiftKinds = 5;

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

void SetShown(engine::Entity* entity, bool shown) {
    if (entity != nullptr) {
        entity->SetActive(shown);
    }
}

}  // namespace

const char* UI_LevelUp::StageName(int stageIndex) {
    if (stageIndex < 0 || stageIndex >= kStageNameCount) {
        return "";
    }
    return kStageNames[stageIndex];
}

// On false, title and body keep what the caller had in them. Only stage 3 uses the investment
// count.
bool UI_LevelUp::StagePaper(int stageIndex, const std::string& firm, int investments,
                            std::string& title, std::string& body) {
    switch (stageIndex) {
        case 0:
            title = firm + ": The next big thing?";
            body =
                "You've probably heard whispers in the wind. Gossip at the watercooler. Chatter "
                "on the deepest subreddit. Or maybe your best friend's dad's sister's "
                "brother-in-law's old boss knows someone who knows someone, and they said 'this "
                "company is going to make it!'";
            return true;
        case 1:
            title = "From £50K to series A";
            body = firm +
                   " has started investing in companies at Series A stage. This unlikely firm has "
                   "built a foothold in the investment world, but will they slip?";
            return true;
        case 2:
            title = "'We'll Get There!'";
            body = "Sources from " + firm +
                   " announced their drive and determination to be the biggest venture firm in "
                   "London. From the size of their recent exits, we may not have to wait long!";
            return true;
        case 3:
            title = "Top of the World";
            body = firm + " have now made " + std::to_string(investments) +
                   " investments. We had doubts when they launched, but the firm has secured "
                   "itself a staple in the innovation ecosystem.";
            return true;
        case 4:
            title = "Should They Go?";
            body = "Concerns have been raised about the apparent growth of " + firm +
                   ". Do they have too much power? We can only speculate, but this powerhouse "
                   "now dominates the startup world and is surely too big to fail...";
            return true;
        default:
            return false;
    }
}

std::string UI_LevelUp::DealTitle(const std::string& firm) {
    return "A New Record Deal for " + firm;
}

std::string UI_LevelUp::DealBody(const std::string& firm, const std::string& companyName,
                                 float value) {
    return "What an incredible investment by " + firm + " as they lead " + companyName +
           " to an exit for their biggest return yet - " +
           MoneyDisplay::FormatOnce(MoneyVariant::RecordDealNewspaper, value, "") +
           ". With such humble beginnings, this firm keeps surprising us.";
}

void UI_LevelUp::VisitFields(engine::FieldVisitor& v) {
    v.Field("paperActive", paperActive);
    v.Field("stage", stage);
    v.Field("exitIndex", exitIndex);
    v.Field("valueIndex", valueIndex);
    v.Field("teamIndex", teamIndex);
    v.Field("pivotIndex", pivotIndex);
    v.Field("marketIndex", marketIndex);
    // The flag is worked out from the entity and has no field behind it, so it is offered to dumps
    // only; a value written into this local would be lost.
    if (v.IsDump()) {
        bool isPaperShown = newsPaper != nullptr && newsPaper->IsActiveInHierarchy();
        v.Field("isPaperShown", isPaperShown);
    }
}

void UI_LevelUp::OnCreate() {
    powerUps = Require<PowerUps>();
    portfolio = Require<Portfolio>();
}

// Level 4 at Stage 1 reads "Level 4 - Series A". The stage field is set here whether or not
// StageUp is true; FirmLaunch leaves it alone.
void UI_LevelUp::LevelUpCalled(int level, bool StageUp, float runningCosts, int Stage) {
    stage = Stage;
    SetText(levelText, "Level " + std::to_string(level) + " - " + StageName(Stage));
    SetText(costText, "Costs - " + MoneyDisplay::PlainPounds(runningCosts) + " / turn");
    PowerUp();
    if (anim != nullptr) {
        anim->Play(panelState);
    }
    auto* audio = GetEntity().GetComponent<engine::AudioSource>();
    if (audio != nullptr && !levelUpClip.empty()) {
        // The volume is read from the preferences at each level-up, so a changed setting applies
        // from the next one.
        audio->PlayOneShot(levelUpClip,
                           StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume));
    }
    if (StageUp) {
        StartRoutine(LaunchPaper(Stage));
    }
}

// A gift is one or two boosts of a single kind. The counters hold this gift alone, not a running
// total.
void UI_LevelUp::PowerUp() {
    engine::RandomSource& random = GetScene().Random();
    // Range leaves out its upper bound, which the kGiftKinds + 1 below relies on, so count is 1 or
    // 2.
    const int count = random.Range(1, 3);
    const int kind = random.Range(1, kGiftKinds + 1);

    // The three arrays share one order, that of the gift kinds, because a single slot number
    // indexes them all. Reordering one alone would put a boost on the wrong badge or counter.
    engine::Entity* badges[] = {exitUp, valueUp, teamUp, pivotUp, marketUp};
    engine::Label* labels[] = {exitText, valueText, teamText, pivotText, marketText};
    int* counters[] = {&exitIndex, &valueIndex, &teamIndex, &pivotIndex, &marketIndex};
    for (int i = 0; i < kGiftKinds; ++i) {
        // Clears the previous gift first; otherwise its badge would stay lit and its counter would
        // add to the new one.
        SetShown(badges[i], false);
        *counters[i] = 0;
    }
    // Kinds count from 1 and slots from 0. Kind 4 with count 2 gives slot 3: pivotIndex goes to 1
    // and then 2, and its label ends at "+2".
    const int slot = kind - 1;
    for (int i = 0; i < count; ++i) {
        SetShown(badges[slot], true);
        ++*counters[slot];
        SetText(labels[slot], "+" + std::to_string(*counters[slot]));
    }
    if (powerUps != nullptr) {
        // All five counters are passed, four of them zero. Pivot goes before team here, unlike in
        // the arrays above.
        powerUps->LevelUpBoosts(exitIndex, valueIndex, pivotIndex, teamIndex, marketIndex);
    }
}

void UI_LevelUp::FirmLaunch() {
    StartRoutine(LaunchPaper(0));
}

void UI_LevelUp::LaunchPaperDeal(float value, const std::string& companyName) {
    StartRoutine(PaperDeal(value, companyName));
}

// The firm's name and the investment count are read after the wait, so the page shows them as they
// stand when it opens.
engine::Routine UI_LevelUp::LaunchPaper(int stageIndex) {
    co_await engine::WaitSeconds{paperDelay};
    OpenPaper();
    std::string title;
    std::string body;
    if (StagePaper(stageIndex, FirmDisplayName(), portfolio != nullptr ? portfolio->investments : 0,
                   title, body)) {
        SetText(newspaperTitle, title);
        SetText(newspaperBody, body);
    }
}

// The name is taken by value so that the routine owns a copy; a reference could dangle by the time
// the wait is over.
engine::Routine UI_LevelUp::PaperDeal(float value, std::string companyName) {
    co_await engine::WaitSeconds{paperDelay};
    OpenPaper();
    const std::string firm = FirmDisplayName();
    SetText(newspaperTitle, DealTitle(firm));
    SetText(newspaperBody, DealBody(firm, companyName, value));
}

void UI_LevelUp::OpenPaper() {
    paperActive = true;
    SetShown(newsPaper, true);
}

// paperActive stays true while the closing animation runs and is cleared by ClosingPaper.
void UI_LevelUp::ClosePaper() {
    if (paperAnim != nullptr) {
        paperAnim->Play(closePaperState);
    }
    StartRoutine(ClosingPaper());
}

engine::Routine UI_LevelUp::ClosingPaper() {
    // Hiding the newspaper at once would cut off the animation started by ClosePaper.
    co_await engine::WaitSeconds{paperCloseTime};
    paperActive = false;
    SetShown(newsPaper, false);
}

std::string UI_LevelUp::FirmDisplayName() const {
    return FirmName::Display(GetScene().Preferences());
}

}  // namespace game
