/*
 * Turns raw game results into a CSV with a row per game, a Markdown table with a column per
 * strategy, and PNG plots. Summarise folds the games of each strategy into one summary, which
 * Table formats; WriteCsv and WritePlots work on the raw results. Summaries and plots follow the
 * given strategy order, and games of a strategy not in it are left out of them, though the CSV
 * still has them.
 */
#include "app/sim/LabReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/sim/PlotWriter.h"

namespace app {

namespace {

// Picks the nearest rank without interpolating, so the answer is a value that occurred. For 10,
// 20, 30, 40 and p 0.5 the index is 0.5 * 3 + 0.5 = 2, which gives 30; p 0.25 gives 1.25, cut to
// 1, so 20. The list is taken by value because it is sorted here.
template <class T>
T Percentile(std::vector<T> values, double p) {
    // Without this, size() - 1 would wrap round to a huge number for an empty list.
    if (values.empty()) {
        return T{};
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    // For p from 0 to 1 the index already fits; the min only caps a larger p.
    return values[std::min(index, values.size() - 1)];
}

// snprintf cuts the text at 63 characters rather than writing past the buffer.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A CSV field: in double quotes, with its own quotes doubled.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        out += c == '"' ? "\"\"" : std::string(1, c);
    }
    return out + "\"";
}

// 1 of 8 gives "12.5 %"; with no games a dash stands in for a division by zero.
std::string Share(int part, int whole) {
    return whole > 0 ? Fixed(100.0 * part / whole, 1) + " %" : "-";
}

// The pointers lead into results, so that vector must outlive them and must not grow meanwhile.
std::vector<const LabResult*> Of(const std::vector<LabResult>& results,
                                 scenes::BotStrategy strategy) {
    std::vector<const LabResult*> games;
    for (const LabResult& r : results) {
        if (r.strategy == strategy) {
            games.push_back(&r);
        }
    }
    return games;
}

}  // namespace

// A strategy without games still gets a summary, all zeros, so the table keeps a column for it.
std::vector<StrategySummary> LabReport::Summarise(const std::vector<LabResult>& results,
                                                  const std::vector<scenes::BotStrategy>& order) {
    std::vector<StrategySummary> summaries;
    for (const scenes::BotStrategy strategy : order) {
        StrategySummary s;
        s.strategy = strategy;
        std::vector<int> lossTurns;
        std::vector<int> scores;
        int miniGames = 0;
        int dunks = 0;
        double multipliers = 0.0;
        for (const LabResult* r : Of(results, strategy)) {
            ++s.games;
            // Each comparison adds 0 or 1. The words must match those LabGame writes, or a game is
            // counted in games but under no outcome.
            s.cashWins += r->outcome == "won-cash";
            s.exitWins += r->outcome == "won-exits";
            s.turnWins += r->outcome == "won-turns";
            s.unfinished += r->outcome == "unfinished";
            s.stuck += r->outcome == "stuck";
            // Only lost games feed the loss turn percentiles; wins and games cut off at the limit
            // say nothing about when a firm goes under.
            if (r->outcome == "lost") {
                ++s.losses;
                lossTurns.push_back(r->turns);
            }
            scores.push_back(r->score);
            // The mean fields hold plain sums until the division after the loop.
            s.meanTurns += r->turns;
            s.meanExits += r->exits;
            s.meanFlotations += r->flotations;
            s.meanFailures += r->failures;
            s.meanInvestments += r->investments;
            s.meanFollowOns += r->followOns;
            s.meanBoosts += r->boosts;
            s.meanScore += r->score;
            s.meanRunningCosts += r->runningCostsPaid;
            s.meanLevel += r->level;
            s.topLevel = std::max(s.topLevel, r->level);
            miniGames += r->miniGames;
            dunks += r->dunks;
            // Weighted by the number of mini games, so busy games count for more: a mean of 2.0
            // over three and 1.0 over one give 7 / 4 = 1.75, not 1.5.
            multipliers += static_cast<double>(r->meanMultiplier) * r->miniGames;
        }
        // At least 1, so a strategy without games divides zero by one. Being a double, it also
        // keeps miniGames / n from being cut to a whole number.
        const double n = std::max(1, s.games);
        // A mean field added to the sums above has to be listed here too, or it stays a sum.
        for (double* mean :
             {&s.meanTurns, &s.meanExits, &s.meanFlotations, &s.meanFailures, &s.meanInvestments,
              &s.meanFollowOns, &s.meanBoosts, &s.meanScore, &s.meanRunningCosts, &s.meanLevel}) {
            *mean /= n;
        }
        s.meanMiniGames = miniGames / n;
        s.dunksPerMiniGame = miniGames > 0 ? static_cast<double>(dunks) / miniGames : 0.0;
        s.meanMultiplier = miniGames > 0 ? multipliers / miniGames : 0.0;
        // These points have to keep the order of the p10 to p90 label in Table, which prints
        // lossTurn from first to last.
        const double points[5] = {0.1, 0.25, 0.5, 0.75, 0.9};
        for (int i = 0; i < 5; ++i) {
            s.lossTurn[i] = Percentile(lossTurns, points[i]);
        }
        s.medianScore = Percentile(scores, 0.5);
        // max_element returns the end iterator for an empty list, which must not be dereferenced.
        s.bestScore = scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
        summaries.push_back(s);
    }
    return summaries;
}

bool LabReport::WriteCsv(const std::string& path, const std::vector<LabResult>& results,
                         std::string& error) {
    // Opening replaces a file already at this path.
    std::ofstream out(path);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    // The header and the row below list the same 21 fields in the same order; a new column has to
    // go into both at the same place.
    out << "strategy,seed,run_code,outcome,turns,exits,flotations,failures,investments,follow_ons,"
           "boosts,mini_games,dunks,mean_multiplier,score,running_costs_paid,level,cash,"
           "holdings_value,wall_seconds,chain\n";
    for (const LabResult& r : results) {
        // Of these fields only the chain is free text that may hold commas or quotes, so it alone
        // goes through Quoted.
        out << scenes::BotPlayer::StrategyName(r.strategy) << ',' << r.seed << ',' << r.runCode
            << ',' << r.outcome << ',' << r.turns << ',' << r.exits << ',' << r.flotations << ','
            << r.failures << ',' << r.investments << ',' << r.followOns << ',' << r.boosts << ','
            << r.miniGames << ',' << r.dunks << ',' << Fixed(r.meanMultiplier, 2) << ',' << r.score
            << ',' << Fixed(r.runningCostsPaid, 0) << ',' << r.level << ',' << Fixed(r.cash, 0)
            << ',' << Fixed(r.holdingsValue, 0) << ',' << Fixed(r.wallSeconds, 3) << ','
            << Quoted(r.chain) << '\n';
    }
    // Buffered text may reach the disk only now, so a full disk, for one, shows in the stream's
    // state after the flush.
    out.flush();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string LabReport::Table(const std::vector<StrategySummary>& summaries) {
    std::ostringstream t;
    t << "| figure |";
    for (const StrategySummary& s : summaries) {
        t << ' ' << scenes::BotPlayer::StrategyName(s.strategy) << " |";
    }
    // The figure names keep the default alignment; the colon in the other columns aligns the
    // numbers to the right.
    t << "\n|---|";
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        t << "---:|";
    }
    t << '\n';
    // The cell parameter is generic, so each row can pass its own lambda. It is called once per
    // summary in header order, which keeps the columns lined up.
    const auto row = [&](const std::string& name, auto cell) {
        t << "| " << name << " |";
        for (const StrategySummary& s : summaries) {
            t << ' ' << cell(s) << " |";
        }
        t << '\n';
    };
    row("games", [](const StrategySummary& s) { return std::to_string(s.games); });
    // The goals in these three labels are fixed text, not read from the game's rules.
    row("won: £1bn exit", [](const StrategySummary& s) { return Share(s.cashWins, s.games); });
    row("won: 200 exits", [](const StrategySummary& s) { return Share(s.exitWins, s.games); });
    row("won: turn 500", [](const StrategySummary& s) { return Share(s.turnWins, s.games); });
    row("lost", [](const StrategySummary& s) { return Share(s.losses, s.games); });
    row("still playing at the turn limit",
        [](const StrategySummary& s) { return Share(s.unfinished, s.games); });
    row("stuck (a fault)", [](const StrategySummary& s) { return Share(s.stuck, s.games); });
    row("loss turn p10 / p25 / median / p75 / p90", [](const StrategySummary& s) {
        // Without losses the percentiles are all 0, which would read as firms lost on turn 0.
        if (s.losses == 0) {
            return std::string("-");
        }
        std::string cell;
        for (int i = 0; i < 5; ++i) {
            cell += (i > 0 ? " / " : "") + std::to_string(s.lossTurn[i]);
        }
        return cell;
    });
    row("turns played (mean)", [](const StrategySummary& s) { return Fixed(s.meanTurns, 1); });
    row("investments (mean)", [](const StrategySummary& s) { return Fixed(s.meanInvestments, 1); });
    row("follow-ons / boosts (mean)", [](const StrategySummary& s) {
        return Fixed(s.meanFollowOns, 1) + " / " + Fixed(s.meanBoosts, 1);
    });
    row("exits (mean)", [](const StrategySummary& s) { return Fixed(s.meanExits, 2); });
    row("flotations (mean)", [](const StrategySummary& s) { return Fixed(s.meanFlotations, 2); });
    row("failures (mean)", [](const StrategySummary& s) { return Fixed(s.meanFailures, 2); });
    row("hoop shoots: per game / baskets each / price multiplier", [](const StrategySummary& s) {
        return Fixed(s.meanMiniGames, 2) + " / " + Fixed(s.dunksPerMiniGame, 2) + " / " +
               Fixed(s.meanMultiplier, 2) + "x";
    });
    row("final score: mean / median / best", [](const StrategySummary& s) {
        return Fixed(s.meanScore, 0) + " / " + std::to_string(s.medianScore) + " / " +
               std::to_string(s.bestScore);
    });
    row("running costs paid (mean)",
        [](const StrategySummary& s) { return "£" + Fixed(s.meanRunningCosts, 0); });
    row("level reached: mean / top", [](const StrategySummary& s) {
        return Fixed(s.meanLevel, 1) + " / " + std::to_string(s.topLevel);
    });
    return t.str();
}

bool LabReport::WritePlots(const std::string& folder, const std::vector<LabResult>& results,
                           const std::vector<scenes::BotStrategy>& order, std::string& error) {
    PlotWriter turnsPlot("Run length (turns played)", "turns", "games");
    PlotWriter scorePlot("Final score", "score", "games");
    PlotWriter cashPlot(
        "Cash after each turn: 25th, 50th and 75th percentile of the games still "
        "playing",
        "turn", "cash (£)");
    for (const scenes::BotStrategy strategy : order) {
        const std::vector<const LabResult*> games = Of(results, strategy);
        std::vector<float> turns;
        std::vector<float> scores;
        // Games end on different turns; the longest one sets how far this strategy's cash curve
        // runs.
        std::size_t longest = 0;
        for (const LabResult* r : games) {
            turns.push_back(static_cast<float>(r->turns));
            scores.push_back(static_cast<float>(r->score));
            longest = std::max(longest, r->cashByTurn.size());
        }
        const std::string name = scenes::BotPlayer::StrategyName(strategy);
        turnsPlot.AddHistogram(name, turns);
        scorePlot.AddHistogram(name, scores);
        std::vector<float> quartiles[3];
        for (std::size_t turn = 0; turn < longest; ++turn) {
            // Takes only the games that got this far: with games of 3, 5 and 5 turns, the fourth
            // point rests on two values. It is never empty, as the longest game has a row for each
            // turn. The right end of a curve may rest on very few games.
            std::vector<float> cash;
            for (const LabResult* r : games) {
                if (turn < r->cashByTurn.size()) {
                    cash.push_back(r->cashByTurn[turn]);
                }
            }
            quartiles[0].push_back(Percentile(cash, 0.25));
            quartiles[1].push_back(Percentile(cash, 0.5));
            quartiles[2].push_back(Percentile(cash, 0.75));
        }
        // The three lists grow together, so they have the same length; for a strategy without
        // games they are empty.
        cashPlot.AddBand(name, quartiles[0], quartiles[1], quartiles[2]);
    }
    // The chain stops at the first plot that cannot be saved: later ones are not tried, and those
    // already saved stay in the folder.
    return turnsPlot.SavePng(folder + "/run-length.png", error) &&
           scorePlot.SavePng(folder + "/score.png", error) &&
           cashPlot.SavePng(folder + "/cash-quartiles.png", error);
}

}  // namespace app
