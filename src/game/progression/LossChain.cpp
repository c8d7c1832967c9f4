/*
 * Turns a finished RunLog into one line of prose. Explain picks the end mark and sends a win to
 * ExplainWin; for a loss it goes over the rows and marks several times, each time adding to a list
 * of causes that is joined with semicolons at the end. The log is only read, and the passes count
 * on rows, and marks of one kind, being stored in turn order.
 */
#include "game/progression/LossChain.h"

#include <algorithm>
#include <vector>

#include "game/economy/MoneyDisplay.h"

namespace game {

namespace {

// The turns before the end the chain looks back over for failures and big cheques.
constexpr int kLookBack = 10;

std::string Money(float amount) {
    return MoneyDisplay::FormatOnce(MoneyVariant::FullScale, amount, "");
}

// Zero takes the plural form, so 0 reads "no sales", 1 "one sale" and 13 "13 sales".
std::string Plural(int count, const std::string& one, const std::string& many) {
    return LossChain::CountWord(count) + " " + (count == 1 ? one : many);
}

// Each match overwrites the one before, so the result is the last in storage order, or null when
// none lies at or before beforeTurn. It points into log.marks and holds only while that vector is
// unchanged.
const RunLog::Mark* LastOf(const RunLog& log, RunLog::MarkKind kind, int beforeTurn) {
    const RunLog::Mark* found = nullptr;
    for (const RunLog::Mark& m : log.marks) {
        if (m.kind == kind && m.turn <= beforeTurn) {
            found = &m;
        }
    }
    return found;
}

std::string ExplainWin(const RunLog& log, const RunLog::Mark& end) {
    const RunLog::Mark* best = nullptr;
    for (const RunLog::Mark& m : log.marks) {
        const bool isSale =
            m.kind == RunLog::MarkKind::Exit || m.kind == RunLog::MarkKind::Flotation;
        // Strictly greater, so of two sales for the same amount the one stored first is named.
        if (isSale && (best == nullptr || m.amount > best->amount)) {
            best = &m;
        }
    }
    const int sales = log.Count(RunLog::MarkKind::Exit) + log.Count(RunLog::MarkKind::Flotation);
    std::string text =
        "Won on turn " + std::to_string(end.turn) + " after " + Plural(sales, "sale", "sales");
    if (best != nullptr) {
        text += "; the biggest, " + best->company +
                (best->kind == RunLog::MarkKind::Flotation ? " floated" : " sold") + " for " +
                Money(best->amount) + " on turn " + std::to_string(best->turn);
    }
    return text + ".";
}

}  // namespace

std::string LossChain::CountWord(int count) {
    static const char* const words[] = {"no",    "one",   "two",  "three", "four",   "five",  "six",
                                        "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    // The table covers exactly 0 to 12; a negative or larger count is written in digits instead of
    // indexing outside it.
    return count >= 0 && count <= 12 ? words[count] : std::to_string(count);
}

std::string LossChain::Explain(const RunLog& log) {
    const RunLog::Mark* end = nullptr;
    // There is no break here: a log can hold several end marks when a game went on after a loss,
    // and the last one is explained.
    for (const RunLog::Mark& m : log.marks) {
        if (m.kind == RunLog::MarkKind::Loss || m.kind == RunLog::MarkKind::Win) {
            end = &m;
        }
    }
    if (end == nullptr || log.rows.empty()) {
        return "The game is still going.";
    }
    if (end->kind == RunLog::MarkKind::Win) {
        return ExplainWin(log, *end);
    }
    const int last = end->turn;
    std::vector<std::string> causes;

    // The running costs, and the turn and level they last rose at.
    float costs = 0.0f;
    float firstCosts = 0.0f;
    int rose = 0;
    int level = 1;
    for (const RunLog::TurnRow& row : log.rows) {
        if (row.turn > last) {
            break;
        }
        if (firstCosts <= 0.0f && row.runningCosts > 0.0f) {
            firstCosts = row.runningCosts;
        }
        // This is the highest cost so far, so a later fall changes nothing. Costs of 0, 500, 500,
        // 800 and 700 on turns 1 to 5 leave firstCosts at 500, costs at 800 and rose at 4.
        if (row.runningCosts > costs) {
            costs = row.runningCosts;
            rose = row.turn;
            level = row.level;
        }
    }
    // When the costs never passed their first positive value, rose is still the turn they were
    // first charged, which the other branch reports.
    if (costs > firstCosts) {
        causes.push_back("Running costs rose to " + Money(costs) + " a turn at level " +
                         std::to_string(level) + " on turn " + std::to_string(rose));
    } else if (costs > 0.0f) {
        causes.push_back("Running costs of " + Money(costs) + " a turn were paid from turn " +
                         std::to_string(rose));
    }

    // Holdings that failed close to the end, and over how many turns.
    std::vector<int> failed;
    for (const RunLog::Mark& m : log.marks) {
        // For an end on turn 30 this admits turns 21 to 30, ten turns with the last one included.
        if (m.kind == RunLog::MarkKind::Failure && m.turn > last - kLookBack && m.turn <= last) {
            failed.push_back(m.turn);
        }
    }
    if (!failed.empty()) {
        // Both end turns count: failures on turns 22 and 25 give 4, read as "two holdings failed
        // within four turns".
        const int span = failed.back() - failed.front() + 1;
        std::string text = failed.size() == 1
                               ? "a holding failed on turn " + std::to_string(failed.front())
                               : Plural(static_cast<int>(failed.size()), "holding", "holdings") +
                                     " failed " +
                                     (span == 1 ? "on turn " + std::to_string(failed.front())
                                                : "within " + Plural(span, "turn", "turns"));
        // Only the running costs can have added a cause by now, so the failures join that clause.
        if (!causes.empty()) {
            causes.back() += " while " + text;
        } else {
            text[0] = static_cast<char>(text[0] - 'a' + 'A');
            causes.push_back(text);
        }
    }

    // How long since money last came in.
    const RunLog::Mark* exit = LastOf(log, RunLog::MarkKind::Exit, last);
    const RunLog::Mark* floated = LastOf(log, RunLog::MarkKind::Flotation, last);
    // When both kinds of sale exist the later one is used, and an exit wins a tie on the same
    // turn.
    const RunLog::Mark* sale = exit == nullptr ? floated
                               : floated == nullptr
                                   ? exit
                                   : (exit->turn >= floated->turn ? exit : floated);
    if (sale == nullptr) {
        causes.push_back("no holding had been sold");
    } else if (last - sale->turn >= kLookBack) {
        // For an end on turn 30, a last sale on turn 20 is mentioned and one on turn 21 is not.
        causes.push_back("nothing had been sold since " + sale->company + " on turn " +
                         std::to_string(sale->turn));
    }

    // The biggest cheque written close to the end, against the cash held before it.
    const RunLog::Mark* cheque = nullptr;
    for (const RunLog::Mark& m : log.marks) {
        if (m.kind == RunLog::MarkKind::Investment && m.turn > last - kLookBack && m.turn <= last &&
            (cheque == nullptr || m.amount > cheque->amount)) {
            cheque = &m;
        }
    }
    if (cheque != nullptr && cheque->amount > 0.0f) {
        float before = 0.0f;
        for (const RunLog::TurnRow& row : log.rows) {
            // The last row before the cheque's turn supplies the cash. With no such row before
            // stays 0, and a positive cheque then passes the test below whatever its size.
            if (row.turn < cheque->turn) {
                before = row.cash;
            }
        }
        // A cheque counts as big from a quarter of that cash: with 400,000 held, 100,000 is just
        // enough.
        if (cheque->amount >= 0.25f * before) {
            causes.push_back(Money(cheque->amount) + " went into " + cheque->company + " on turn " +
                             std::to_string(cheque->turn));
        }
    }

    std::string text;
    for (const std::string& cause : causes) {
        text += cause + "; ";
    }
    text += "cash fell below zero on turn " + std::to_string(last) + ".";
    // The first clause may start in lower case, such as "no holding had been sold"; a first
    // character outside a to z is left as it is.
    text[0] = static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
    return text;
}

}  // namespace game
