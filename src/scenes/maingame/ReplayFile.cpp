/*
 * Saves a played game as lines of a key followed by its values, and reads such a file back. Write
 * and Read mirror each other: the order of the words on a line is the format, so a change to one
 * needs the same change in the other. Floats pass through Exact on the way out and ReadFloat on
 * the way in, which lets a replayed game's final state be compared for equality. Read builds a
 * separate object and hands it over only after the whole file has passed.
 */
#include "scenes/maingame/ReplayFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Scene.h"
#include "game/economy/Portfolio.h"

namespace scenes {

namespace {

constexpr const char* kHeader = "capstake-replay 1";

// Hexadecimal form loses no bits, where a short decimal would round: 0.25 is written as 1 times 2
// to the power -2. The widening to double is exact too.
std::string Exact(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

// Takes one word and has strtod parse it, since stream extraction into a float does not reliably
// accept the hexadecimal form. The whole word must be used up, so "0.5x" is refused. On failure
// `out` keeps its old value.
bool ReadFloat(std::istream& in, float& out) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end == nullptr || *end != '\0') {
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

}  // namespace

std::string ReplayFile::FinalState::Describe() const {
    std::ostringstream text;
    text << "turn " << turns << ", cash " << cash << ", holdings worth " << holdingsValue << ", "
         << investments << " investments, " << exits << " exits, level " << level << ", "
         << holdings << " companies held";
    return text.str();
}

// Without a Portfolio in the scene the result is the default state, all zeros, which a caller
// cannot tell from a real game with those figures.
ReplayFile::FinalState ReplayFile::StateOf(engine::Scene& scene) {
    FinalState state;
    const auto* portfolio = scene.Find<game::Portfolio>();
    if (portfolio == nullptr) {
        return state;
    }
    state.turns = portfolio->Turns();
    state.cash = portfolio->portfolioCash;
    state.holdingsValue = portfolio->portfolioValue;
    state.investments = portfolio->investments;
    state.exits = portfolio->exits;
    state.level = portfolio->playerLevel;
    state.holdings = static_cast<int>(portfolio->HeldStartups().size());
    return state;
}

bool ReplayFile::Write(const std::string& path, std::string& error) const {
    std::ofstream out(path);
    out << kHeader << "\n";
    out << "code " << runCode << "\n";
    out << "seed " << seed << "\n";
    out << "step " << Exact(step) << "\n";
    out << "turns " << stopAtTurns << "\n";
    out << "stops-at-loss " << (stopsAtLoss ? 1 : 0) << "\n";
    out << "strategy " << strategy << "\n";
    // The company goes last because its name may contain spaces; Read takes the rest of the line
    // for it.
    for (const BotPlayer::Choice& c : choices) {
        out << "choice " << c.turn << ' ' << BotPlayer::KindName(c.kind) << ' ' << Exact(c.value)
            << ' ' << Exact(c.pull.x) << ' ' << Exact(c.pull.y) << ' ' << c.company << "\n";
    }
    // Written after everything else, this entry also shows that the file is complete: Read refuses
    // a file without it.
    out << "final " << final.turns << ' ' << Exact(final.cash) << ' ' << Exact(final.holdingsValue)
        << ' ' << final.investments << ' ' << final.exits << ' ' << final.level << ' '
        << final.holdings << "\n";
    // Pushes the buffered text out before the check, so a full disk is noticed here. A failed open
    // also surfaces here, as writes to a failed stream do nothing.
    out.flush();
    if (!out) {
        error = "cannot write the replay " + path;
        return false;
    }
    return true;
}

bool ReplayFile::Read(const std::string& path, ReplayFile& replay, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open the replay " + path;
        return false;
    }
    ReplayFile read;
    std::string line;
    int number = 0;
    bool hasFinal = false;
    // Returns false so that a caller can set the message and leave in one statement.
    const auto fail = [&](const std::string& what) {
        error = path + " line " + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (number == 1) {
            if (line != kHeader) {
                return fail("not a replay of this game (\"" + std::string(kHeader) +
                            "\" expected)");
            }
            continue;
        }
        std::istringstream words(line);
        std::string key;
        words >> key;
        bool ok = true;
        if (key == "code") {
            words >> read.runCode;
        } else if (key == "seed") {
            ok = static_cast<bool>(words >> read.seed);
        } else if (key == "step") {
            // The range also turns away zero, negative steps and NaN, for which both comparisons
            // are false. The default of 1/60, about 0.0167, passes.
            ok = ReadFloat(words, read.step) && read.step >= 0.001f && read.step <= 0.25f;
        } else if (key == "turns") {
            ok = static_cast<bool>(words >> read.stopAtTurns) && read.stopAtTurns > 0;
        } else if (key == "stops-at-loss") {
            int flag = 0;
            ok = static_cast<bool>(words >> flag);
            read.stopsAtLoss = flag != 0;
        } else if (key == "strategy") {
            words >> read.strategy;
        } else if (key == "choice") {
            BotPlayer::Choice c;
            std::string kind;
            ok = static_cast<bool>(words >> c.turn >> kind) && BotPlayer::ParseKind(kind, c.kind) &&
                 ReadFloat(words, c.value) && ReadFloat(words, c.pull.x) &&
                 ReadFloat(words, c.pull.y);
            // Skips the separating space, then keeps any spaces inside the name. A choice without
            // a company leaves the name empty and is still accepted, because `ok` does not depend
            // on this read.
            std::getline(words >> std::ws, c.company);
            read.choices.push_back(c);
        } else if (key == "final") {
            ok = static_cast<bool>(words >> read.final.turns) &&
                 ReadFloat(words, read.final.cash) && ReadFloat(words, read.final.holdingsValue) &&
                 static_cast<bool>(words >> read.final.investments >> read.final.exits >>
                                   read.final.level >> read.final.holdings);
            // Blank lines have an empty key and match no branch, so they are skipped, except as
            // the first line, which must be the header.
            hasFinal = ok;
        } else if (!key.empty()) {
            return fail("unknown entry \"" + key + "\"");
        }
        if (!ok) {
            return fail("cannot read \"" + line + "\"");
        }
    }
    if (number == 0) {
        return fail("the file is empty");
    }
    if (!hasFinal) {
        return fail("the file ends before the game's final state (cut short?)");
    }
    // The caller's object is replaced as a whole, so entries absent from the file get their
    // defaults and not what `replay` held before.
    replay = std::move(read);
    return true;
}

}  // namespace scenes
