/*
 * Runs one event hand from deal to outcome. DealRandomEvent is a step machine on actionIndex: step
 * 0 chooses an event and makes its card, and each answer to a company event comes through Positive
 * or Negative into Choose, which raises actionIndex and calls it again. Step 1 turns the card and
 * step 2 applies the effect. A global event skips those steps and is finished inside Choose. The
 * notice fields are shared with NoticeManager, which is handed this entity, so they are filled in
 * before the notice is queued.
 */
#include "game/events/RandomEventManager.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/EntityList.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Label.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/SectorManager.h"
#include "game/companies/Startup.h"
#include "game/content/SO_GlobalEvent.h"
#include "game/content/SO_RandomEvent.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/core/TutorialHooks.h"
#include "game/economy/Portfolio.h"
#include "game/events/NoticeManager.h"
#include "game/events/RandomEventFlip.h"
#include "game/events/UI_GlobalEvent.h"
#include "game/events/UI_RandomEvent.h"
#include "game/minigames/GauntletLauncher.h"

namespace game {

namespace {

// The roll runs from 0 to 9, so eight of the ten results ask for a company event and two for a
// global one.
constexpr int kKindRollEnd = 10;
// A kind roll of 8 or 9 deals a global event.
constexpr int kGlobalRollFrom = 8;

void SetShown(engine::Entity* entity, bool shown) {
    if (entity != nullptr && entity->IsActiveSelf() != shown) {
        entity->SetActive(shown);
    }
}

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

}  // namespace

void RandomEventManager::VisitFields(engine::FieldVisitor& v) {
    // The state is written out but not restored: a reading visitor leaves the manager untouched.
    if (v.IsReading()) {
        return;
    }
    std::string dealt = DealtKind();
    v.Field("dealtKind", dealt);
    std::string event = randomEvent != nullptr ? randomEvent->Id() : std::string();
    // MakeGlobalEvent clears randomEvent, so a global event in play is named through its place in
    // the pool instead.
    if (!isCompany && cardIndex < static_cast<int>(globalEvents.size()) && isPlaying) {
        event = globalEvents[static_cast<std::size_t>(cardIndex)]->Id();
    }
    v.Field("event", event);
    int companyPool = static_cast<int>(randomEvents.size());
    int globalPool = static_cast<int>(globalEvents.size());
    v.Field("randomEvents", companyPool);
    v.Field("globalEvents", globalPool);
    v.Field("affectedSectors", affectedSectors);
    v.Field("affectedThing", affectedThing);
    v.Field("actionIndex", actionIndex);
    v.Field("cardIndex", cardIndex);
    v.Field("isPlaying", isPlaying);
    v.Field("isSelected", isSelected);
    v.Field("sideChosen", sideChosen);
    v.Field("success", success);
    v.Field("isSuccess", isSuccess);
    v.Field("isCompany", isCompany);
    v.Field("effect", effect);
    v.Field("isTutorialOverride", isTutorialOverride);
    v.Field("noticeTitle", noticeTitle);
    v.Field("description1", description1);
    v.Field("description2", description2);
    v.Field("isTeamEvent", isTeamEvent);
    std::string left = leftText != nullptr ? leftText->text : std::string();
    std::string right = rightText != nullptr ? rightText->text : std::string();
    bool isChoiceShown = canvas != nullptr && canvas->IsActiveInHierarchy();
    v.Field("leftChoice", left);
    v.Field("rightChoice", right);
    v.Field("isChoiceShown", isChoiceShown);
}

const char* RandomEventManager::DealtKind() const {
    if (!isPlaying) {
        return "";
    }
    return isCompany ? "event" : "global";
}

void RandomEventManager::OnCreate() {
    gameLogic = Require<GameLogic>();
    noticeManager = Require<NoticeManager>();
    sectorManager = Require<SectorManager>();
    portfolio = Require<Portfolio>();
    // The gauntlet is a game of its own that a scene may not have; without it the event that
    // would start it changes nothing.
    boardGame = FindOptional<GauntletLauncher>();
    if (isTutorialOverride) {
        manTutorial = Require<TutorialHooks>();
    }
}

void RandomEventManager::ShowChoices(bool show) {
    SetShown(canvas, show);
    SetShown(leftSelect, show);
    SetShown(rightSelect, show);
}

// The manager is put back to idle before GameLogic is called, so a later deal starts again at step
// 0.
void RandomEventManager::HandBack() {
    actionIndex = 0;
    isPlaying = false;
    ShowChoices(false);
    if (gameLogic != nullptr) {
        gameLogic->DealPitchesInstead();
    }
}

// The list holds plain pointers and is built afresh on each call; use it at once and keep a handle
// if the company is needed later, as ChooseEvent does.
std::vector<Startup*> RandomEventManager::TradingCompanies() const {
    std::vector<Startup*> out;
    if (portfolio == nullptr) {
        return out;
    }
    for (const auto& h : portfolio->portfolioCompanies) {
        if (!engine::IsLive(h)) {
            continue;
        }
        Startup* s = h->GetComponent<Startup>();
        // A company already sold, floated or broke waits for its notice; nothing more can
        // happen to it.
        if (s != nullptr && s->exit == Startup::exitTrading) {
            out.push_back(s);
        }
    }
    return out;
}

// Settles the kind first and then the company. The number of random draws depends on the path
// taken: a global result draws once here, a company result twice, and a scripted step skips the
// kind roll.
bool RandomEventManager::ChooseEvent() {
    engine::RandomSource& random = GetScene().Random();
    const std::vector<Startup*> companies = TradingCompanies();
    // Needs at least one trading company, which is why the calls below are guarded by
    // companies.empty(). The name is copied, so the texts can still use it if the company goes
    // away while the card is on the table.
    auto strike = [&] {
        Startup* s = companies[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(companies.size())))];
        affectedCompany = s->GetHandle<Startup>();
        affectedThing = s->companyName;
    };
    if (isTutorialOverride) {
        const int step = manTutorial != nullptr ? manTutorial->TutorialIndex() : -1;
        if (step == tutorialGlobalStep) {
            isCompany = false;
        } else if (step == tutorialCompanyStep && !companies.empty()) {
            isCompany = true;
            strike();
        }
    } else {
        const int roll = random.RangeInclusive(0, kKindRollEnd - 1);
        // With a trading company a roll of 7 strikes it and a roll of 8 goes global; with none, a
        // 7 goes global too.
        isCompany = roll < kGlobalRollFrom && !companies.empty();
        if (isCompany) {
            strike();
        }
    }
    // A pool without records deals the other kind, and a company event needs a company.
    if (!isCompany && globalEvents.empty()) {
        if (companies.empty()) {
            return false;
        }
        isCompany = true;
        strike();
    }
    // In the guided game a step that is neither of the scripted ones keeps the former isCompany
    // and strikes nobody here, so the handle may be empty.
    if (isCompany && !affectedCompany) {
        return false;
    }
    return true;
}

void RandomEventManager::DealRandomEvent() {
    ShowChoices(true);
    // Both flags are set on every step: UpdateChoices and Choose do nothing useful unless
    // isPlaying is true, and clearing isSelected lets the next answer through.
    isPlaying = true;
    isSelected = false;
    if (randomEvents.empty()) {
        HandBack();
        return;
    }
    switch (actionIndex) {
        case 0: {
            if (!ChooseEvent()) {
                HandBack();
                return;
            }
            engine::RandomSource& random = GetScene().Random();
            if (isCompany) {
                cardIndex = random.Range(0, static_cast<int>(randomEvents.size()));
                // MakeCard sets randomEvent, which UpdateChoices reads for its labels, so the card
                // has to come first.
                MakeCard();
                UpdateChoices();
            } else {
                cardIndex = random.Range(0, static_cast<int>(globalEvents.size()));
                affectedSectors = globalEvents[static_cast<std::size_t>(cardIndex)]->Sectors();
                MakeGlobalEvent();
                // A global event offers no choice, so the labels shown at the top of this method
                // are hidden again.
                ShowChoices(false);
            }
            break;
        }
        case 1:
            if (!isCompany) {
                return;
            }
            // The same card stays on the table for the second answer, and this call unlocks its
            // movement once more.
            PlayCardSFX();
            if (UI_RandomEvent* face = ui_randomEvent.Get()) {
                // The outcome is put on the face before the flip is asked for, so it is there when
                // the card turns.
                face->UpdateEvent(sideChosen, success);
            }
            if (randomEventFlip != nullptr) {
                randomEventFlip->OnStateEnter();
            }
            UpdateChoices();
            break;
        case 2:
            if (!isCompany) {
                return;
            }
            // Reset before either way out, so the next deal starts at step 0.
            actionIndex = 0;
            // The guided game is told that the turn is taken and decides what follows; no effect
            // is applied and no state change is requested here.
            if (isTutorialOverride) {
                if (manTutorial != nullptr) {
                    manTutorial->TurnTaken(0);
                }
                return;
            }
            AfterEffect();
            // With actionIndex already back at 0, UpdateChoices would write the opening labels
            // again; clearing isPlaying makes it hide them instead.
            isPlaying = false;
            UpdateChoices();
            if (gameLogic != nullptr) {
                gameLogic->ChangeGameState(GameLogic::stateNewPitches);
            }
            break;
        default:
            break;
    }
}

void RandomEventManager::Positive() {
    Choose(1);
}

void RandomEventManager::Negative() {
    Choose(0);
}

// The common path for both answers. isSelected blocks a second answer to the same step until
// DealRandomEvent clears it, and an answer between events is dropped because isPlaying is false.
void RandomEventManager::Choose(int side) {
    if (!isPlaying) {
        return;
    }
    if (!isCompany) {
        // A global event has one outcome, whichever way its card went.
        if (isSelected) {
            return;
        }
        isSelected = true;
        GlobalEventLaunched();
        // Cleared before the state change, so the manager is already idle when GameLogic moves the
        // turn on.
        isPlaying = false;
        if (gameLogic != nullptr) {
            gameLogic->ChangeGameState(GameLogic::stateNewPitches);
        }
        return;
    }
    if (isSelected) {
        return;
    }
    isSelected = true;
    sideChosen = side;
    // The first answer takes the step from 0 to 1 and the second from 1 to 2, after which
    // DealRandomEvent sets it back to 0.
    actionIndex += 1;
    // Rolled afresh for each answer, giving 1 or 2. The second answer overwrites both side and
    // roll, so AfterEffect works from the last answer.
    success = GetScene().Random().RangeInclusive(rollFailure, rollSuccess);
    isSuccess = success == rollSuccess;
    // In the guided game the right answer succeeds whatever was rolled, while the left one keeps
    // its roll. The draw above is made in both cases.
    if (isTutorialOverride && side == 1) {
        isSuccess = true;
        success = rollSuccess;
    }
    // Comes last because the next step reads the side, the roll and the raised actionIndex.
    DealRandomEvent();
}

void RandomEventManager::UpdateChoices() {
    if (randomEvents.empty() || !isPlaying || randomEvent == nullptr) {
        ShowChoices(false);
        return;
    }
    ShowChoices(true);
    const SO_RandomEvent& e = *randomEvent;
    if (actionIndex == 0) {
        SetText(leftText, e.LeftChoice());
        SetText(rightText, e.RightChoice());
        return;
    }
    // After the first answer the labels depend on side and roll: side 0 with a roll of 2 takes
    // LSC1 and LSC2, while side 1 with a roll of 1 takes RFC1 and RFC2.
    const bool isLeft = sideChosen == 0;
    if (isLeft && isSuccess) {
        SetText(leftText, e.LSC1());
        SetText(rightText, e.LSC2());
    } else if (isLeft) {
        SetText(leftText, e.LFC1());
        SetText(rightText, e.LFC2());
    } else if (isSuccess) {
        SetText(leftText, e.RSC1());
        SetText(rightText, e.RSC2());
    } else {
        SetText(leftText, e.RFC1());
        SetText(rightText, e.RFC2());
    }
}

void RandomEventManager::MakeCard() {
    engine::Scene& scene = GetScene();
    engine::Entity& entity = scene.Instantiate(cardTemplate, dealPos);
    // cardIndex must be a valid place in randomEvents, as drawn at step 0. The record is stored
    // before the card and its face are filled from it.
    randomEvent = randomEvents[static_cast<std::size_t>(cardIndex)];
    CardLogic* card = entity.GetComponent<CardLogic>();
    if (card != nullptr) {
        const engine::Vec2 rest = randomPos != nullptr ? randomPos->Position() : engine::Vec2{};
        card->AddEnviro(randomEvent, rest, *this);
        cardLogic = card->GetHandle<CardLogic>();
        if (gameLogic != nullptr) {
            gameLogic->cardsOnDeck.push_back(cardLogic);
        }
    }
    UI_RandomEvent* face = entity.GetComponent<UI_RandomEvent>();
    // Without a face the handle is emptied, so step 1 cannot write the outcome to the face of an
    // earlier card.
    ui_randomEvent =
        face != nullptr ? face->GetHandle<UI_RandomEvent>() : engine::Handle<UI_RandomEvent>();
    if (face != nullptr && affectedCompany) {
        face->SetCompanyEvent(*randomEvent, *affectedCompany);
    }
    if (randomEventFlip != nullptr) {
        // Arm searches cardsOnDeck, so it has to run after the new card was added there; earlier
        // it would miss this card.
        randomEventFlip->Arm();
    }
    PlayCardSFX();
}

void RandomEventManager::MakeGlobalEvent() {
    engine::Scene& scene = GetScene();
    engine::Entity& entity = scene.Instantiate(globalTemplate, dealPos);
    const SO_GlobalEvent& record = *globalEvents[static_cast<std::size_t>(cardIndex)];
    // No company event is in play now. UpdateChoices and AfterEffect both test for this null, and
    // would otherwise work on the last company event.
    randomEvent = nullptr;
    CardLogic* card = entity.GetComponent<CardLogic>();
    if (card != nullptr) {
        const engine::Vec2 rest = randomPos != nullptr ? randomPos->Position() : engine::Vec2{};
        card->AddGlobal(&record, rest, *this);
        cardLogic = card->GetHandle<CardLogic>();
        if (gameLogic != nullptr) {
            gameLogic->cardsOnDeck.push_back(cardLogic);
        }
    }
    UI_GlobalEvent* face = entity.GetComponent<UI_GlobalEvent>();
    ui_globalEvent =
        face != nullptr ? face->GetHandle<UI_GlobalEvent>() : engine::Handle<UI_GlobalEvent>();
    if (face != nullptr) {
        face->SetText(record.EventTitle(), record.EventDescription(), record.Image());
        // The sign of the event goes along with the sectors, the same sign that later decides
        // between boom and bust in GlobalEventLaunched.
        face->SetSectors(record.Sectors(), record.IsPositive());
    }
    PlayCardSFX();
}

void RandomEventManager::PlayCardSFX() {
    if (gameLogic != nullptr) {
        gameLogic->CardFX();
    }
    // The handle is asked on each call, so a card that has left the table is simply passed over.
    if (CardLogic* card = cardLogic.Get()) {
        card->UnlockMovement();
    }
}

void RandomEventManager::AfterEffect() {
    if (randomEvent == nullptr) {
        return;
    }
    const SO_RandomEvent& e = *randomEvent;
    // The code is stored in effect before the company is checked, so the state dump shows it even
    // when nobody is left to take it.
    if (sideChosen == 0) {
        effect = isSuccess ? e.LeftEffectSuc() : e.LeftEffectFail();
    } else {
        effect = isSuccess ? e.RightEffectSuc() : e.RightEffectFail();
    }
    // The company may have left the game while the card was on the table.
    if (!affectedCompany) {
        return;
    }
    switch (effect) {
        case effectNothing:
            NothingHappens();
            break;
        case effectBreak:
            BreakCompany();
            break;
        case effectBoost:
            BoostCompany();
            break;
        case effectGauntlet:
            GauntletGame();
            break;
        case effectBoostedExit:
            BoostedExit();
            break;
        case effectHalfValue:
            HalfValue();
            break;
        case effectChangeTeam:
            ChangeTeam();
            break;
        case effectProductFit:
            ProductFitRoll();
            break;
        case effectLoseRunway:
            LoseRunway();
            break;
        default:
            break;
    }
}

void RandomEventManager::CompanyNotice(const std::string& title, const std::string& first,
                                       const std::string& second) {
    noticeTitle = title;
    description1 = first;
    description2 = second;
    noticeKind = NoticeKind::Company;
    isTeamEvent = true;
    // Emptied first, so a company without a CompanyTeam does not show the portraits of the notice
    // before it.
    noticePortraits.clear();
    noticeTeam = engine::Handle<CompanyTeam>();
    if (Startup* company = affectedCompany.Get()) {
        if (CompanyTeam* team = company->GetEntity().GetComponent<CompanyTeam>()) {
            noticeTeam = team->GetHandle<CompanyTeam>();
            noticePortraits = {team->ceoSprite, team->csoSprite, team->cooSprite};
        }
    }
    // Queued after all the fields are set. NoticeManager gets this entity rather than the texts,
    // so the fields have to be complete by now.
    if (noticeManager != nullptr) {
        noticeManager->RandomNotice(GetEntity());
    }
}

void RandomEventManager::NothingHappens() {
    CompanyNotice("Nothing...", "You took a decision... And nothing bad happened!",
                  "You got away with that one.");
}

void RandomEventManager::BreakCompany() {
    Startup& company = *affectedCompany;
    // The company is not removed here and its exit code is untouched; it is left with no turns and
    // no value.
    company.turnsLeft = 0;
    company.value = 0.0f;
    CompanyNotice("Collapse!", affectedThing + " has completely collapsed!", "");
}

void RandomEventManager::BoostCompany() {
    Startup& company = *affectedCompany;
    company.turnsLeft += 2;
    // A value above half of valueCeiling ends at the ceiling instead of doubling, though the
    // notice text stays the same.
    company.value = std::min(company.value * 2.0f, Startup::valueCeiling);
    CompanyNotice("Boost me!", affectedThing + " has doubled in value!", "");
}

void RandomEventManager::GauntletGame() {
    // No notice: the gauntlet tells its own story.
    if (boardGame != nullptr) {
        boardGame->LaunchFromRandom(*affectedCompany);
    }
}

void RandomEventManager::BoostedExit() {
    Startup& company = *affectedCompany;
    // Raised before SendToAcquire, so the company goes into its exit with the new value.
    company.value = std::min(company.value * 2.0f, Startup::valueCeiling);
    company.SendToAcquire();
    CompanyNotice("Boosted Exit!",
                  "Wow! " + affectedThing + " has doubled in value and has been acquired.", "");
}

void RandomEventManager::HalfValue() {
    affectedCompany->value *= 0.5f;
    CompanyNotice("Half Full or Half Empty?", affectedThing + " has halved in value.", "... ");
}

void RandomEventManager::ChangeTeam() {
    Startup& company = *affectedCompany;
    if (CompanyTeam* team = company.GetEntity().GetComponent<CompanyTeam>()) {
        // SetTeam replaces the team and returns the rating to store. CompanyNotice reads the
        // portraits afterwards, so it takes them from the team as it stands after the change.
        company.diversityRating = team->SetTeam();
    }
    CompanyNotice("All Change Please!",
                  "The entire team at " + affectedThing + " has been sacked and replaced.", "");
}

void RandomEventManager::ProductFitRoll() {
    Startup& company = *affectedCompany;
    // Both ends are included, so the notice reads between 0 / 10 and 9 / 10. The old fit plays no
    // part in the roll.
    company.productFit = GetScene().Random().RangeInclusive(0, 9);
    CompanyNotice("Product recall!", affectedThing + " has recalled and remade their product",
                  "Product fit is now " + std::to_string(company.productFit) + " / 10");
}

void RandomEventManager::LoseRunway() {
    affectedCompany->turnsLeft -= 1;
    CompanyNotice("Runway approaching", affectedThing + " has lost cash runway.", "");
}

void RandomEventManager::GlobalEventLaunched() {
    // This method is public and can be called without a deal, so the index is checked before it is
    // used.
    if (cardIndex < 0 || cardIndex >= static_cast<int>(globalEvents.size())) {
        return;
    }
    const SO_GlobalEvent& record = *globalEvents[static_cast<std::size_t>(cardIndex)];
    const bool isBoom = record.IsPositive();
    isTeamEvent = false;
    noticeTeam = engine::Handle<CompanyTeam>();
    noticePortraits.clear();
    noticeKind = isBoom ? NoticeKind::Boom : NoticeKind::Crash;
    noticeTitle = record.EventTitle();
    description2.clear();
    // Without a sector manager no market moves, but the notice is still written and queued.
    auto move = [&](const std::string& sector) {
        if (sectorManager == nullptr) {
            return;
        }
        if (isBoom) {
            sectorManager->BoomSector(sector);
        } else {
            sectorManager->BustSector(sector);
        }
    };
    const std::vector<std::string>& sectors = record.Sectors();
    // Two sectors A and B that boom give "The following sectors: A, B, are booming."; each one is
    // moved as its name is added.
    if (sectors.size() >= 2) {
        description1 = "The following sectors:";
        for (const std::string& sector : sectors) {
            move(sector);
            description1 += " " + sector + ",";
        }
        description1 += isBoom ? " are booming." : " have crashed!";
    } else if (sectors.size() == 1) {
        move(sectors.front());
        description1 = sectors.front() + (isBoom ? " is booming!" : " has crashed!");
    } else {
        // Content without sectors moves no market; the notice still tells the story.
        description1 = record.EventDescription();
    }
    if (noticeManager != nullptr) {
        noticeManager->RandomNotice(GetEntity());
    }
}

}  // namespace game
