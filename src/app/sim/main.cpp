// capstake-sim: the balance lab. Plays many games of the main game headless with the bot's
// strategies on worker threads and writes a CSV of every game, a summary table and plots.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ContentFolder.h"
#include "app/sim/BalanceLab.h"
#include "app/sim/LabReport.h"
#include "game/progression/RunCode.h"

namespace {

// The defaults named here are plain text. Those for games, threads, strategies and the output
// folder are set in main, and the others come from the initial values of LabPlan, so a changed
// default has to be changed here too.
constexpr const char* kUsage =
    "usage: capstake-sim [options]\n"
    "  --games N          games per strategy (default 2000)\n"
    "  --turns N          the turn limit of a game (default 500)\n"
    "  --strategies LIST  comma-separated, of never, everything, careful, follow-ons, random\n"
    "                     (default all five)\n"
    "  --seed N           the first seed; the games of a strategy use N, N+1, ... (default 1)\n"
    "  --threads N        worker threads (default: one per core)\n"
    "  --step S           frame step in seconds (default 1/60, as the window runs)\n"
    "  --out DIR          where games.csv, summary.md and the plots go (default lab-results)\n"
    "  --content DIR      the game's content (default: beside the binary)\n"
    "  --replays DIR      write every game's replay there (capstake --replay FILE plays one)\n"
    "  --help             show this and exit\n";

// Accepts a whole decimal number from low to high, both included, and leaves out untouched on
// failure. The end pointer must reach the terminator, so "12x" is refused. Text too large for a
// long long is held at the type's limit by strtoll and then fails the range check, given the
// bounds used here.
bool ParseCount(const std::string& text, long long low, long long high, long long& out) {
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || end == nullptr || *end != '\0' || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

// Runs in stages: read the options, settle the content and output folders, play the games, then
// report. Returns 2 for a mistake on the command line, 1 when the work itself fails and 0
// otherwise.
int main(int argc, char** argv) {
    app::LabPlan plan;
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one
    // thread.
    plan.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    plan.games = 2000;
    std::string out = "lab-results";
    std::string content;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        // Every option except --help takes a value, so a last argument standing alone is an error
        // whatever it says.
        if (i + 1 >= argc) {
            std::cerr << "capstake-sim: " << arg << " is not an option or lacks its value\n"
                      << kUsage;
            return 2;
        }
        // Steps i past the value, so the loop goes on with the next option.
        const std::string value = argv[++i];
        long long n = 0;
        // The range check is part of the condition: a bad number makes the branch fail, falls
        // through the rest of the chain and ends in the final else, which names both the option
        // and the value.
        if (arg == "--games" && ParseCount(value, 1, 10000000, n)) {
            plan.games = static_cast<int>(n);
        } else if (arg == "--turns" && ParseCount(value, 1, 100000, n)) {
            plan.game.turns = static_cast<int>(n);
        } else if (arg == "--seed" && ParseCount(value, 0, (1LL << 62), n)) {
            plan.firstSeed = static_cast<std::uint64_t>(n);
        } else if (arg == "--threads" && ParseCount(value, 1, 1024, n)) {
            plan.threads = static_cast<int>(n);
        } else if (arg == "--step") {
            char* end = nullptr;
            const float step = std::strtof(value.c_str(), &end);
            // Written as a negated range so that NaN is refused too, since its comparisons are
            // false. An empty value parses as 0 and falls below the minimum.
            if (end == nullptr || *end != '\0' || !(step >= 0.001f && step <= 0.25f)) {
                std::cerr << "capstake-sim: --step takes seconds from 0.001 to 0.25, not " << value
                          << "\n";
                return 2;
            }
            plan.game.step = step;
        } else if (arg == "--strategies") {
            std::stringstream list(value);
            std::string name;
            // Names are appended, so a repeated --strategies adds to the list and does not replace
            // it. Duplicates are kept.
            while (std::getline(list, name, ',')) {
                scenes::BotStrategy strategy;
                if (!scenes::BotPlayer::ParseStrategy(name, strategy)) {
                    std::cerr << "capstake-sim: no strategy is called \"" << name << "\"\n"
                              << kUsage;
                    return 2;
                }
                plan.strategies.push_back(strategy);
            }
        } else if (arg == "--out") {
            out = value;
        } else if (arg == "--content") {
            content = value;
        } else if (arg == "--replays") {
            plan.game.replayFolder = value;
        } else {
            std::cerr << "capstake-sim: " << arg << " does not take \"" << value << "\"\n"
                      << kUsage;
            return 2;
        }
    }
    // An empty list means that no strategy was named, and all of them are played.
    if (plan.strategies.empty()) {
        plan.strategies = scenes::BotPlayer::Strategies();
    }
    plan.contentFolder = app::ContentFolder::Find(content, app::ContentFolder::ExecutableDir());
    // Needs the content folder found on the line above, so the order of these two matters.
    plan.game.contentFingerprint = game::RunCode::ContentFingerprint(plan.contentFolder);
    std::error_code made;
    // A folder that already exists is not an error, so repeated runs can use the same one.
    std::filesystem::create_directories(out, made);
    // The second call would reset the error code, so it is made only after the first has
    // succeeded.
    if (!made && !plan.game.replayFolder.empty()) {
        std::filesystem::create_directories(plan.game.replayFolder, made);
    }
    if (made) {
        std::cerr << "capstake-sim: cannot make the output folders: " << made.message() << "\n";
        return 1;
    }

    // A steady clock is not moved by changes to the system time, which would spoil the measured
    // duration.
    const auto start = std::chrono::steady_clock::now();
    std::vector<app::LabResult> results;
    std::string error;
    if (!app::BalanceLab::Run(plan, results, error)) {
        std::cerr << "capstake-sim: " << error << "\n";
        return 1;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Wider than int because the sum can pass its range: 10000000 games of 500 turns make
    // 5000000000.
    long long turns = 0;
    for (const app::LabResult& r : results) {
        turns += r.turns;
    }
    const auto summaries = app::LabReport::Summarise(results, plan.strategies);
    std::ostringstream summary;
    char head[512];
    // The last seed is the first plus the games per strategy less one, so seed 1 with 2000 games
    // shows 1 to 2000. The floor under the wall time prevents a division by zero, and snprintf
    // cuts the text off at the buffer's size.
    std::snprintf(head, sizeof head,
                  "%zu games (%d per strategy, seeds %llu to %llu, turn limit %d, frame step "
                  "%.4f s) played %lld turns in %.1f s of wall time on %d threads "
                  "(%.0f turns a second).\n\n",
                  results.size(), plan.games, static_cast<unsigned long long>(plan.firstSeed),
                  static_cast<unsigned long long>(plan.firstSeed + plan.games - 1), plan.game.turns,
                  static_cast<double>(plan.game.step), turns, wall, plan.threads,
                  static_cast<double>(turns) / std::max(1e-9, wall));
    summary << head << app::LabReport::Table(summaries);
    // Printed before any file is written, so the figures still reach the console if the writing
    // fails.
    std::cout << summary.str();

    std::ofstream file(out + "/summary.md");
    file << summary.str();
    // A failed open leaves the stream in a failed state and the write after it does nothing, so
    // one test here covers both.
    if (!file) {
        std::cerr << "capstake-sim: cannot write " << out << "/summary.md\n";
        return 1;
    }
    // The plots are attempted only once the CSV is written, so error holds the message of
    // whichever step failed first.
    if (!app::LabReport::WriteCsv(out + "/games.csv", results, error) ||
        !app::LabReport::WritePlots(out, results, plan.strategies, error)) {
        std::cerr << "capstake-sim: " << error << "\n";
        return 1;
    }
    std::cout << "\nWritten: " << out << "/games.csv, " << out << "/summary.md, " << out
              << "/run-length.png, " << out << "/score.png, " << out << "/cash-quartiles.png\n";
    return 0;
}
