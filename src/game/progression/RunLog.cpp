/*
 * Records a game by watching it: each update compares the portfolio and the card table with what
 * was last seen and appends rows and marks for the differences. OnUpdate writes the turn's row
 * first, then calls NoteTable, NoteHoldings and NoteEnd in that order, so sales and failures found
 * in an update are stored ahead of the end mark. Things done in the hand being played are dated
 * one turn past the portfolio's count, while sales, failures and the end carry the count itself.
 */
#include "game/progression/RunLog.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "game/companies/Startup.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "game/progression/GameOverManager.h"

namespace game {

// Without a default case, a compiler that checks enum switches can point out a kind added without
// a name. A value outside the enum gives an empty string.
const char* RunLog::MarkName(MarkKind kind) {
    switch (kind) {
        case MarkKind::Investment:
            return "investment";
        case MarkKind::Exit:
            return "exit";
        case MarkKind::Flotation:
            return "flotation";
        case MarkKind::Failure:
            return "failure";
        case MarkKind::Event:
            return "event";
        case MarkKind::Story:
            return "story";
        case MarkKind::LevelUp:
            return "level-up";
        case MarkKind::Loss:
            return "loss";
        case MarkKind::Win:
            return "win";
    }
    return "";
}

void RunLog::VisitFields(engine::FieldVisitor& v) {
    // The sizes go through local copies, so nothing done to them by a visitor can resize the
    // vectors.
    int turnsKept = static_cast<int>(rows.size());
    int marksKept = static_cast<int>(marks.size());
    v.Field("turnsKept", turnsKept);
    v.Field("marksKept", marksKept);
    v.Field("runningCostsPaid", runningCostsPaid);
}

int RunLog::Count(MarkKind kind) const {
    return static_cast<int>(std::count_if(marks.begin(), marks.end(),
                                          [kind](const Mark& m) { return m.kind == kind; }));
}

// Both ends are included, and from greater than to counts nothing.
int RunLog::CountBetween(MarkKind kind, int from, int to) const {
    return static_cast<int>(std::count_if(marks.begin(), marks.end(), [&](const Mark& m) {
        return m.kind == kind && m.turn >= from && m.turn <= to;
    }));
}

void RunLog::OnCreate() {
    portfolio_ = Require<Portfolio>();
    gameLogic_ = Require<GameLogic>();
}

void RunLog::OnUpdate() {
    // The Note methods use these pointers without testing them, so this check has to stay ahead of
    // the calls.
    if (portfolio_ == nullptr || gameLogic_ == nullptr) {
        return;
    }
    // A turn's figures are those the firm's turn left: the costs it charged, then the holdings
    // the companies' own turns valued.
    const int turn = portfolio_->Turns();
    // Updates come many times a turn; only a changed count adds a row. A count that jumps from 3
    // to 5 between two updates gives one row, for turn 5.
    if (turn != lastTurn_) {
        lastTurn_ = turn;
        TurnRow row;
        row.turn = turn;
        row.cash = portfolio_->portfolioCash;
        row.holdingsValue = portfolio_->portfolioValue;
        // Rows before turn 2 record no running costs, whatever the portfolio holds, and add
        // nothing to runningCostsPaid.
        row.runningCosts = turn >= 2 ? portfolio_->runningCosts : 0.0f;
        row.level = portfolio_->playerLevel;
        row.holdings = static_cast<int>(portfolio_->portfolioCompanies.size());
        runningCostsPaid += row.runningCosts;
        rows.push_back(row);
    }
    NoteTable();
    NoteHoldings();
    // A rise of several levels between two updates makes one mark, whose amount is the level
    // reached.
    if (portfolio_->playerLevel > lastLevel_) {
        lastLevel_ = portfolio_->playerLevel;
        marks.push_back({turn + 1, MarkKind::LevelUp, "", static_cast<float>(lastLevel_)});
    }
    NoteEnd();
}

// The hand being played belongs to the turn after the last one counted.
void RunLog::NoteTable() {
    const int turn = portfolio_->Turns() + 1;
    if (dealTurn_ == turn) {
        return;
    }
    const int state = gameLogic_->gameState;
    // An empty deck leaves dealTurn_ unset, so the next update tries again. The first update that
    // finds cards settles the turn, and a later change of state within it adds no mark.
    if (gameLogic_->cardsOnDeck.empty()) {
        return;
    }
    dealTurn_ = turn;
    if (state == GameLogic::stateRandomEvent) {
        marks.push_back({turn, MarkKind::Event, "", 0.0f});
    } else if (state == GameLogic::stateStory) {
        marks.push_back({turn, MarkKind::Story, "", 0.0f});
    }
}

void RunLog::NoteHoldings() {
    const auto& companies = portfolio_->portfolioCompanies;
    const int turn = portfolio_->Turns();
    // The usual case, with the same entities in the same order, only refreshes the values. They
    // must stay current because a failure is reported with the last value stored here.
    if (companies.size() == heldCount_ && held_.size() == heldCount_) {
        bool isSame = true;
        for (std::size_t i = 0; i < companies.size() && isSame; ++i) {
            isSame = companies[i].Get() == held_[i].entity.Get();
        }
        if (isSame) {
            for (Holding& h : held_) {
                if (const auto* s =
                        h.entity.Get() ? h.entity.Get()->GetComponent<Startup>() : nullptr) {
                    h.value = s->investedValue;
                }
            }
            return;
        }
    }
    // Newcomers were bought this turn; leavers were sold, floated or went broke.
    for (const auto& handle : companies) {
        const engine::Entity* e = handle.Get();
        // Membership is tested without regard to order, so a reshuffled list reaches this point
        // but adds no marks.
        const bool isKnown = std::any_of(held_.begin(), held_.end(),
                                         [e](const Holding& h) { return h.entity.Get() == e; });
        const auto* s = e != nullptr ? e->GetComponent<Startup>() : nullptr;
        if (!isKnown && s != nullptr) {
            marks.push_back({turn + 1, MarkKind::Investment, s->companyName, s->investmentCost});
        }
    }
    for (const Holding& h : held_) {
        const engine::Entity* e = h.entity.Get();
        const bool isStill =
            e != nullptr && std::any_of(companies.begin(), companies.end(),
                                        [e](const auto& c) { return c.Get() == e; });
        if (isStill) {
            continue;
        }
        const auto* s = e != nullptr ? e->GetComponent<Startup>() : nullptr;
        // A company whose entity or Startup is gone counts as broke. In the choice below, any code
        // other than acquired or floated also becomes a failure.
        const int exitCode = s != nullptr ? s->exit : Startup::exitBroke;
        const MarkKind kind = exitCode == Startup::exitAcquired  ? MarkKind::Exit
                              : exitCode == Startup::exitFloated ? MarkKind::Flotation
                                                                 : MarkKind::Failure;
        // A sale takes the company's present value, a failure the one remembered from before it
        // left. The name comes from the held copy too, since the Startup may no longer exist.
        const float value = s != nullptr && kind != MarkKind::Failure ? s->investedValue : h.value;
        marks.push_back({turn, kind, h.name, value});
    }
    // The snapshot is rebuilt only after both comparisons, which need the old one. Entries without
    // a Startup are left out, so while the portfolio lists one the sizes differ and each update
    // takes the long way.
    held_.clear();
    for (const auto& handle : companies) {
        const engine::Entity* e = handle.Get();
        const auto* s = e != nullptr ? e->GetComponent<Startup>() : nullptr;
        if (s != nullptr) {
            held_.push_back({handle, s->companyName, s->investedValue});
        }
    }
    heldCount_ = held_.size();
}

void RunLog::NoteEnd() {
    if (!portfolio_->isGameOver) {
        // Clearing the flag while the game runs lets a game continued after a loss have its next
        // end marked as well.
        isEndNoted_ = false;
        return;
    }
    if (isEndNoted_) {
        return;
    }
    isEndNoted_ = true;
    const auto* gameOver = FindOptional<GameOverManager>();  // the guided game has no end screen
    // Without a GameOverManager in the scene, the end is recorded as a loss.
    const bool isWin = gameOver != nullptr && gameOver->gameWon;
    marks.push_back({portfolio_->Turns(), isWin ? MarkKind::Win : MarkKind::Loss, "", 0.0f});
}

}  // namespace game
