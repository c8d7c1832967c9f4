/*
 * Takes a company through a run of two-answer cards that move four meters and a value, then
 * floats, sells or bankrupts it. Begin admits one game, StartBoard and SetUpBoard swap the table
 * for the board, and SelectCard, DealCard and Answer take turns until DealCard finds the run
 * finished or a meter spent and calls EndGame. ReturnToTable brings the table back. Timed routines
 * join the steps, so isPlayed and isAwaitingAnswer_ decide whether input arriving between them
 * counts. The loading screen serves as both introduction and result.
 */
#include "game/minigames/BoardGame.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/input/Input.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/companies/Startup.h"
#include "game/content/SO_BoardGame.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/Portfolio.h"
#include "game/economy/UI_PortfolioDeck.h"
#include "game/events/NoticeManager.h"
#include "game/minigames/UI_GauntletCard.h"
#include "game/shell/GameTabButton.h"
#include "game/shell/GameTabGroup.h"

namespace game {

namespace {

constexpr float kIntroSeconds = 0.5f;
constexpr float kNextCardSeconds = 0.5f;
constexpr float kResultSeconds = 2.0f;
constexpr float kLoadingFadeSeconds = 0.3f;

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

void ShowMeter(engine::Image* bar, engine::Label* text, float meter) {
    // A meter has no upper bound; its bar simply shows full.
    if (bar != nullptr) {
        bar->fillAmount = std::clamp(meter, 0.0f, 1.0f);
    }
    // The text is not clamped like the bar: a meter of 1.2 fills the bar and is written from 120,
    // while a negative one empties the bar and keeps its sign in the number.
    SetText(text, NumberFormat::Format(static_cast<double>(meter) * 100.0, 0) + "%");
}

struct Ending {
    const char* title;
    const char* body;
};

constexpr Ending kBroke{"You're Broke!",
                        "Maybe think about employing a Chief Financial Officer... They'll stop "
                        "you from spending all of your money"};
constexpr Ending kRiot{"RIOT!",
                       "The entire team has rage quit. You're less of a leader and more a "
                       "follower... out of the door"};
constexpr Ending kReviewBomb{"Err...!",
                             "You've taken a working product and destroyed it. Customers review "
                             "bomb your product and sales drop to 0."};
constexpr Ending kLostMarket{"Errr...",
                             "You've lost your market. How are you going to shift all these "
                             "useless widgets?"};
constexpr Ending kFloat{"Float the company!",
                        "You handled that well! The board have agreed to go public!"};
constexpr Ending kSell{"Sell up", "That was enough fun, let's sell and get out of here!"};

}  // namespace

void BoardGame::VisitFields(engine::FieldVisitor& v) {
    v.Field("morale", morale);
    v.Field("finances", finances);
    v.Field("rating", rating);
    v.Field("penetration", penetration);
    v.Field("gauntletIndex", gauntletIndex);
    v.Field("maxGauntletIndex", maxGauntletIndex);
    v.Field("value", value);
    v.Field("gameWon", gameWon);
    v.Field("isPlayed", isPlayed);
    v.Field("randomCard", randomCard);
    v.Field("gameState", gameState);
    v.Field("titleText", titleText);
    v.Field("bodyText", bodyText);
    // These values are worked out from pointers, handles and sizes, so they can be listed but not
    // set from outside.
    if (v.IsDump()) {
        std::string company = startup ? startup->companyName : std::string();
        int bank = static_cast<int>(cardBank.size());
        int deck = static_cast<int>(cards.size());
        std::string card = soBoard != nullptr ? soBoard->Id() : std::string();
        bool isLoadingShown = IsLoadingScreenShown();
        bool isBoardShown = boardGameUI != nullptr && boardGameUI->IsActiveInHierarchy();
        bool isAwaiting = isAwaitingAnswer_;
        v.Field("startup", company);
        v.Field("cardBank", bank);
        v.Field("cards", deck);
        v.Field("soBoard", card);
        v.Field("isLoadingScreenShown", isLoadingShown);
        v.Field("isBoardShown", isBoardShown);
        v.Field("isAwaitingAnswer", isAwaiting);
        std::vector<engine::Entity*> onTable;
        if (CardLogic* c = card_.Get()) {
            onTable.push_back(&c->GetEntity());
        }
        v.Entities("card", onTable);
    }
}

void BoardGame::OnCreate() {
    portfolioDeck = Require<UI_PortfolioDeck>();
    portfolio = Require<Portfolio>();
    gameLogic = Require<GameLogic>();
    noticeManager = Require<NoticeManager>();
    gameTabGroup = Require<GameTabGroup>();
    if (loadAnim == nullptr && loadingScreen != nullptr) {
        loadAnim = loadingScreen->GetComponent<engine::Animator>();
    }
}

void BoardGame::OnUpdate() {
    engine::Input& input = GetScene().GetInput();
    // A development shortcut: Space runs the gauntlet for the first holding. The focus ring
    // takes Space first, and the shortcut waits while anything else is on the table's screen.
    if (!input.GetKeyDown(engine::Key::Space) || isPlayed || portfolio == nullptr ||
        portfolio->isGameOver) {
        return;
    }
    const bool isTableBusy = (gameLogic != nullptr && gameLogic->isPitchOpen) ||
                             (noticeManager != nullptr && noticeManager->isNoticePlaying);
    // The list is in the portfolio's own order, and the shortcut takes its first entry.
    const std::vector<Startup*> held = portfolio->HeldStartups();
    if (!isTableBusy && !held.empty()) {
        // Using up the key first keeps the same press from also being taken as an answer by
        // something that looks at it later.
        input.ConsumeKey(engine::Key::Space);
        LaunchFromRandom(*held.front());
    }
}

// Being active is not enough, since the screen stays active while it fades out. Once the closing
// state plays it no longer counts as shown, and without an animator it never does.
bool BoardGame::IsLoadingScreenShown() const {
    return loadingScreen != nullptr && loadingScreen->IsActiveInHierarchy() &&
           loadAnim != nullptr && loadAnim->CurrentState() == loadingOpenState;
}

void BoardGame::StartGame(Startup& companyRef) {
    // The stake is a fraction: 0.51 is passed on as 51 for the text.
    const std::string equity =
        NumberFormat::Format(static_cast<double>(companyRef.equityPurchased) * 100.0, 0);
    if (Begin(companyRef, "Uh oh! You bought a controlling share of the business! You own " +
                              equity +
                              "%...That means you're in charge now... Don't worry, just keep "
                              "everyone happy and your company afloat, I'm sure you'll be "
                              "fine...")) {
        StartRoutine(StartBoard(true));
    }
}

void BoardGame::LaunchFromRandom(Startup& companyRef) {
    if (Begin(companyRef,
              "Uh oh... The company is collapsing! Can you keep it afloat? You're in charge "
              "now, just do your best and try not to break anything...")) {
        StartRoutine(StartBoard(false));
    }
}

// Does the shared start of both launches. On false nothing has been changed, and the callers must
// not start StartBoard.
bool BoardGame::Begin(Startup& companyRef, const std::string& body) {
    // One game at a time, for a company still trading; with no cards there is no game to play.
    if (isPlayed || companyRef.exit != Startup::exitTrading || cardBank.empty()) {
        return false;
    }
    // Set at once rather than when the board appears, so a second launch during the introduction
    // is refused. EndGame clears it.
    isPlayed = true;
    ShowLoadingScreen(companyRef.companyName + " is under new management!", body);
    // Answered cards are erased from this copy, which leaves the bank whole for refills and later
    // games.
    cards = cardBank;
    // A handle is kept because the company is looked up again after several waits; each later use
    // checks whether it is still there.
    startup = companyRef.GetHandle<Startup>();
    gauntletIndex = 0;
    soBoard = nullptr;
    isAnswered_ = false;
    isAwaitingAnswer_ = false;
    return true;
}

void BoardGame::ShowLoadingScreen(const std::string& title, const std::string& body) {
    SetShown(loadingScreen, true);
    SetText(loadingTitleText, title);
    SetText(loadingBodyText, body);
    if (loadAnim != nullptr) {
        loadAnim->Play(loadingOpenState);
    }
    Focus(loadingButton);
}

engine::Routine BoardGame::StartBoard(bool closesDeck) {
    if (closesDeck && portfolioDeck != nullptr &&
        portfolioDeck->GetEntity().IsActiveInHierarchy()) {
        portfolioDeck->ClosePitch();
    }
    // Together with the wait in SelectCard this puts the first card about one second after the
    // launch: 0.5 before the board is set up and 0.5 before the deal.
    co_await engine::WaitSeconds{kIntroSeconds};
    SetUpBoard();
}

void BoardGame::SetUpBoard() {
    if (gameTabGroup != nullptr) {
        if (GameTabButton* table = gameTabGroup->ButtonAt(GameTabGroup::mainGameTab)) {
            gameTabGroup->OnTabSelected(*table);
        }
    }
    if (gameLogic != nullptr) {
        // Remembered so that ReturnToTable knows which of the two canvases hidden below has to
        // come back.
        gameState = gameLogic->gameState;
    }
    SetShown(uiTabs, false);
    SetShown(mainGameDealPos, false);
    SetShown(storyCanvas, false);
    SetShown(randomCanvas, false);
    SetShown(boardGameUI, true);
    gameWon = false;
    // The run grows with the funding stage; without a portfolio it has the length for stage 0.
    maxGauntletIndex = (portfolio != nullptr ? portfolio->stage : 0) + cardsAboveStage;
    engine::RandomSource& random = GetScene().Random();
    morale = random.Range(meterLow, meterHigh);
    finances = random.Range(meterLow, meterHigh);
    rating = random.Range(meterLow, meterHigh);
    penetration = random.Range(meterLow, meterHigh);
    ShowMeters();
    const Startup* company = startup.Get();
    // The value is played with on a copy, and the company gets it back in EndGame if the run is
    // won.
    value = company != nullptr ? company->value : 0.0f;
    SetText(mIndexText, std::to_string(maxGauntletIndex));
    SetText(gIndexText, std::to_string(gauntletIndex));
    SetText(valueText, "");
    StartRoutine(SelectCard());
}

// Runs once at the start and again after each answer, including the last one, because it is
// DealCard that notices the end. When the working deck is empty it refills it from the bank and
// waits once more, so a one-card deck takes about a second between cards instead of half.
engine::Routine BoardGame::SelectCard() {
    for (;;) {
        co_await engine::WaitSeconds{kNextCardSeconds};
        // The card just answered leaves the working deck once, before any refill.
        if (isAnswered_) {
            isAnswered_ = false;
            // randomCard is still the position the answered card was drawn from, so the deck must
            // not be reordered or shortened between the deal and this point.
            if (randomCard >= 0 && static_cast<std::size_t>(randomCard) < cards.size()) {
                cards.erase(cards.begin() + randomCard);
            }
        }
        if (!cards.empty()) {
            break;
        }
        cards = cardBank;
    }
    randomCard = GetScene().Random().Range(0, static_cast<int>(cards.size()));
    soBoard = cards[static_cast<std::size_t>(randomCard)];
    DealCard(randomCard);
}

// A meter at exactly zero already counts as lost.
bool BoardGame::MetersAlive() const {
    return finances > 0.0f && morale > 0.0f && rating > 0.0f && penetration > 0.0f;
}

// Either puts the next card on the table or ends the game. With maxGauntletIndex at 3, cards are
// dealt at gauntletIndex 0, 1 and 2; the third answer raises it to 3 and the next call ends the
// run.
void BoardGame::DealCard(int index) {
    const bool isAlive = MetersAlive();
    if (gauntletIndex < maxGauntletIndex && isAlive) {
        soBoard = index >= 0 && static_cast<std::size_t>(index) < cards.size()
                      ? cards[static_cast<std::size_t>(index)]
                      : soBoard;
        if (soBoard == nullptr || !gauntletCardTemplate || startPos == nullptr) {
            return;
        }
        engine::Entity& cardEntity = GetScene().Instantiate(gauntletCardTemplate, startPos);
        if (auto* face = cardEntity.GetComponentInChildren<UI_GauntletCard>(true)) {
            face->SetCard("", soBoard->BodyText());
        }
        if (auto* logic = cardEntity.GetComponent<CardLogic>()) {
            const engine::Vec2 rest =
                deckPos != nullptr ? deckPos->Position() : startPos->Position();
            logic->AddGauntlet(rest, *this);
            // The card is held by handle because it can leave the table on its own; the buttons
            // check that it still exists.
            card_ = logic->GetHandle<CardLogic>();
        }
        SetText(leftText, soBoard->LeftChoice());
        SetText(rightText, soBoard->RightChoice());
        // Opens the way for one answer. Answer shuts it again, so a repeated swipe or button press
        // does nothing until the next card is dealt.
        isAwaitingAnswer_ = true;
        // While the introduction is still up, the focus stays on its button; CloseLoadingScreen
        // passes it to the card later.
        if (!IsLoadingScreenShown()) {
            Focus(&cardEntity);
        }
        return;
    }
    // Surviving counts on the last card too: an answer that finishes the run but empties a meter
    // lands in the losing branch.
    if (gauntletIndex == maxGauntletIndex && isAlive) {
        gameWon = true;
    } else {
        gameWon = false;
        // The order picks the message when several meters are spent: finances at -0.1 and rating
        // at 0 show the broke ending. Penetration needs no test, as one of the four must be at or
        // below zero here.
        const Ending& ending = finances <= 0.0f ? kBroke
                               : morale <= 0.0f ? kRiot
                               : rating <= 0.0f ? kReviewBomb
                                                : kLostMarket;
        titleText = ending.title;
        bodyText = ending.body;
    }
    EndGame();
}

// The button answers through the card instead of calling Answer directly, with left as Negative
// and right as Positive, so that the card takes part in the choice as well.
void BoardGame::ChooseLeft() {
    if (CardLogic* c = card_.Get(); c != nullptr && isAwaitingAnswer_) {
        c->Negative();
    }
}

void BoardGame::ChooseRight() {
    if (CardLogic* c = card_.Get(); c != nullptr && isAwaitingAnswer_) {
        c->Positive();
    }
}

void BoardGame::Positive() {
    Answer(true);
}

void BoardGame::Negative() {
    Answer(false);
}

void BoardGame::Answer(bool isRight) {
    if (!isPlayed || !isAwaitingAnswer_ || soBoard == nullptr) {
        return;
    }
    // Noted before the card is gone, because the next one is dealt after a wait, when the focus
    // may no longer be anywhere.
    NoteKeyboardPlay();
    isAwaitingAnswer_ = false;
    // Tells SelectCard to take this card out of the working deck.
    isAnswered_ = true;
    ++gauntletIndex;
    // A right swipe takes the meter changes named Left and the value factor named Right.
    const SO_BoardGame& c = *soBoard;
    if (isRight) {
        morale += c.MoraleEffectLeft();
        finances += c.FinancesEffectLeft();
        rating += c.RatingEffectLeft();
        penetration += c.PenetrationEffectLeft();
        // Value factors multiply where meter changes add up: 100 met by factors of 1.2 and then
        // 0.5 ends at 60.
        value *= c.RightEffectValue();
    } else {
        morale += c.MoraleEffectRight();
        finances += c.FinancesEffectRight();
        rating += c.RatingEffectRight();
        penetration += c.PenetrationEffectRight();
        value *= c.LeftEffectValue();
    }
    ShowMeters();
    SetText(gIndexText, std::to_string(gauntletIndex));
    SetText(valueText,
            MoneyDisplay::FormatOnce(MoneyVariant::Gauntlet, value,
                                     valueText != nullptr ? valueText->text : std::string()));
    StartRoutine(SelectCard());
}

void BoardGame::ShowMeters() {
    ShowMeter(moraleIcon, moraleText, morale);
    ShowMeter(financeIcon, financeText, finances);
    ShowMeter(ratingIcon, ratingText, rating);
    ShowMeter(penetrationIcon, penetrationText, penetration);
}

// Settles the company and shows the result. A won run floats if rating and penetration both reach
// floatMeter and is sold otherwise; a lost one goes broke under the title and text that DealCard
// has already chosen.
void BoardGame::EndGame() {
    Startup* company = startup.Get();
    if (gameWon && rating >= floatMeter && penetration >= floatMeter) {
        titleText = kFloat.title;
        bodyText = kFloat.body;
        if (company != nullptr) {
            // The played value goes in before the company is sent off, so that the exit finds the
            // new figure.
            company->value = value;
            company->SendToIPO();
        }
    } else if (gameWon) {
        titleText = kSell.title;
        bodyText = kSell.body;
        // The sale price is the value times the mean of the meters: 0.8, 0.6, 0.4 and 0.2 average
        // 0.5, so 100 sells for 50. As meters have no upper limit, a mean above 1 raises the
        // price.
        value = (finances + morale + rating + penetration) * 0.25f * value;
        // As at the exit gauge, the sale settles on the stake as it stood before the game.
        if (company != nullptr) {
            company->value = value;
            company->SendToAcquire();
        }
    } else if (company != nullptr) {
        company->GoBroke();
    }
    // Cleared before the result can be put away, since PutLoadingScreenAway holds the notices back
    // while a game is being played.
    isPlayed = false;
    soBoard = nullptr;
    ShowLoadingScreen(titleText, bodyText);
    StartRoutine(ReturnToTable());
}

engine::Routine BoardGame::ReturnToTable() {
    if (loadAnim != nullptr) {
        loadAnim->Play(loadingOpenState);
    }
    // The board is swapped for the table behind the result screen, which is opened before this
    // wait.
    co_await engine::WaitSeconds{kResultSeconds};
    // In other states neither canvas is shown, and just the deal position and the tabs return.
    if (gameState == GameLogic::stateRandomEvent) {
        SetShown(randomCanvas, true);
    } else if (gameState == GameLogic::stateStory) {
        SetShown(storyCanvas, true);
    }
    SetShown(boardGameUI, false);
    SetShown(mainGameDealPos, true);
    SetShown(uiTabs, true);
    if (noticeManager != nullptr) {
        noticeManager->CheckNotice();
    }
}

void BoardGame::CloseLoadingScreen() {
    // Has to come before the focus moves, because Focus relies on what is noted here.
    NoteKeyboardPlay();
    if (loadAnim != nullptr) {
        loadAnim->Play(loadingCloseState);
    }
    StartRoutine(PutLoadingScreenAway());
    // A card dealt while the introduction covered the board did not get the focus then, so it gets
    // it now.
    if (CardLogic* c = card_.Get(); c != nullptr && isAwaitingAnswer_) {
        Focus(&c->GetEntity());
    }
}

engine::Routine BoardGame::PutLoadingScreenAway() {
    co_await engine::WaitSeconds{kLoadingFadeSeconds};
    // A screen opened again meanwhile (the result of the game) stays.
    if (loadAnim == nullptr || loadAnim->CurrentState() == loadingCloseState) {
        SetShown(loadingScreen, false);
        // The result put away, the notices it set off may play.
        if (!isPlayed && noticeManager != nullptr) {
            noticeManager->CheckNotice();
        }
    }
}

void BoardGame::NoteKeyboardPlay() {
    // Without the keyboard scheme there is no focus to follow.
    engine::FocusNavigator* navigator = FindOptional<engine::FocusNavigator>();
    // Something having the focus at the moment of an answer or a close is taken as the sign of a
    // keyboard player.
    isKeyboardPlay_ = navigator != nullptr && navigator->FocusedEntity() != nullptr;
}

void BoardGame::Focus(engine::Entity* target) {
    // Without the keyboard scheme there is no focus to move; a pointer player keeps none, since
    // a press on a card that wears the focus ring would put it back.
    engine::FocusNavigator* navigator = FindOptional<engine::FocusNavigator>();
    // Either sign is enough: a focus that exists now, or one that was noted at the last answer or
    // close and has since vanished with its card.
    if (navigator == nullptr || target == nullptr ||
        (!isKeyboardPlay_ && navigator->FocusedEntity() == nullptr)) {
        return;
    }
    if (auto* focus = target->GetComponent<engine::Focusable>()) {
        navigator->SetFocus(focus);
    }
}

}  // namespace game
