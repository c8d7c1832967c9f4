#include "app/HeadlessDriver.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/window/SceneSnapshot.h"
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/fields/StateDump.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/widgets/Button.h"
#include "game/core/GameLogic.h"
#include "game/persistence/GameInvariants.h"
#include "scenes/maingame/BotPlayer.h"

namespace app {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

bool ToNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(out);
}

bool ToCount(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < 0 || v > 100000000) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

// The most frames one command may run: at the shortest step, about three hours of game time.
constexpr double kMostFrames = 100000000.0;

}  // namespace

HeadlessDriver::HeadlessDriver(engine::Runtime& runtime, float step, std::ostream& out,
                               std::ostream& err)
    : runtime_(runtime),
      step_(step),
      out_(out),
      err_(err),
      // The messages of start-up have been printed by then.
      printedMessages_(runtime.Messages().All().size()) {}

void HeadlessDriver::PrintMessages() {
    const std::vector<std::string>& all = runtime_.Messages().All();
    for (; printedMessages_ < all.size(); ++printedMessages_) {
        err_ << all[printedMessages_] << "\n";
    }
}

int HeadlessDriver::Run(std::istream& script) {
    bool ok = true;
    std::string line;
    int number = 0;
    while (!hasQuit_ && std::getline(script, line)) {
        ++number;
        if (!Execute(line, number)) {
            ok = false;
        }
        PrintMessages();
        out_.flush();
        err_.flush();
    }
    if (!hasQuit_) {
        runtime_.Quit();
    }
    PrintMessages();
    if (runtime_.HasFailedToSave()) {
        err_ << "The game could not be saved at some point of this run (see above).\n";
        ok = false;
    }
    err_.flush();
    return ok ? 0 : 1;
}

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames && !runtime_.IsQuitting(); ++i) {
        runtime_.Frame(step_);
    }
}

engine::Vec2 HeadlessDriver::WorldToScreen(engine::Vec2 world) const {
    engine::Scene& scene = runtime_.CurrentScene();
    const engine::Input& input = runtime_.GetInput();
    if (const engine::Camera* camera = engine::PointerDispatcher::MainCamera(scene)) {
        return input.WorldToScreen(world, *camera);
    }
    return input.CanvasToScreen(world);
}

engine::Vec2 HeadlessDriver::CanvasToScreen(engine::Vec2 canvas) const {
    return runtime_.GetInput().CanvasToScreen(canvas);
}

bool HeadlessDriver::PlayBot(int turns, bool isChecked, int lineNumber) {
    engine::Scene& scene = runtime_.CurrentScene();
    game::GameLogic* found = scene.Find<game::GameLogic>();
    if (found == nullptr) {
        return Fail(lineNumber, "bot plays the main game, which is not the scene.");
    }
    scenes::BotPlayer* joined = scene.Find<scenes::BotPlayer>();
    if (joined == nullptr) {
        joined = &scenes::BotPlayer::Join(scene);
    }
    joined->stopAtTurns = turns;
    joined->playsOnAfterWin = true;
    // A new game loads the scene afresh and ends both: the bot's game is over then.
    const auto bot = joined->GetHandle<scenes::BotPlayer>();
    const auto logic = found->GetHandle<game::GameLogic>();
    int lastTurns = logic->turns;
    while (bot && logic && !bot->IsDone() && !runtime_.IsQuitting()) {
        runtime_.Frame(step_);
        PrintMessages();
        if (isChecked && logic && logic->turns != lastTurns) {
            lastTurns = logic->turns;
            const std::vector<std::string> problems = game::GameInvariants::Check(scene);
            for (const std::string& problem : problems) {
                Fail(lineNumber, "turn " + std::to_string(lastTurns) + ": " + problem);
            }
            if (!problems.empty()) {
                return false;
            }
        }
    }
    if (bot && bot->isStuck) {
        return Fail(lineNumber, "the bot is stuck at turn " + std::to_string(logic->turns) + " (" +
                                    bot->lastAction + ").");
    }
    return true;
}

bool HeadlessDriver::Fail(int lineNumber, const std::string& message) {
    err_ << "line " << lineNumber << ": " << message << "\n";
    return false;
}

bool HeadlessDriver::Execute(const std::string& line, int n) {
    const std::vector<std::string> w = Words(line);
    if (w.empty() || w[0][0] == '#') {
        return true;
    }
    const std::string& cmd = w[0];
    engine::Input& input = runtime_.GetInput();

    auto numbers = [&](std::size_t count, std::vector<double>& out) {
        if (w.size() != count + 1) {
            return false;
        }
        out.clear();
        for (std::size_t i = 1; i <= count; ++i) {
            double v = 0;
            if (!ToNumber(w[i], v)) {
                return false;
            }
            out.push_back(v);
        }
        return true;
    };
    std::vector<double> a;
    auto point = [&](bool isScreen) {
        const engine::Vec2 p{static_cast<float>(a[0]), static_cast<float>(a[1])};
        return isScreen ? CanvasToScreen(p) : WorldToScreen(p);
    };

    if (cmd == "scene") {
        if (w.size() != 2) {
            return Fail(n, "scene takes one name, e.g. \"scene MainGame\".");
        }
        if (runtime_.SceneIndex(w[1]) < 0) {
            return Fail(n, "there is no scene named \"" + w[1] + "\".");
        }
        runtime_.LoadScene(w[1]);
        runtime_.ApplyPendingLoad();
        return true;
    }
    if (cmd == "frames") {
        int count = 0;
        if (w.size() != 2 || !ToCount(w[1], count)) {
            return Fail(n, "frames takes a whole number of frames, e.g. \"frames 60\".");
        }
        Step(count);
        return true;
    }
    // Frames for a span of game time at the run's step, or -1 beyond what a command may run.
    auto framesFor = [&](double seconds) {
        const double frames = std::ceil(seconds / static_cast<double>(step_) - 1e-6);
        return frames <= kMostFrames ? static_cast<int>(frames) : -1;
    };
    auto tooLong = [&](const std::string& what) {
        return Fail(n, what + " at a step of " + std::to_string(step_) +
                           " s would run more than 100000000 frames; ask for less time.");
    };
    if (cmd == "seconds") {
        if (!numbers(1, a) || a[0] < 0 || a[0] > 1e6) {
            return Fail(n, "seconds takes a number of seconds, e.g. \"seconds 0.5\".");
        }
        const int frames = framesFor(a[0]);
        if (frames < 0) {
            return tooLong("seconds " + w[1]);
        }
        Step(frames);
        return true;
    }
    const bool isScreen = cmd.rfind("ui", 0) == 0;
    const std::string gesture = isScreen ? cmd.substr(2) : cmd;
    if (gesture == "down" || gesture == "move" || gesture == "up" || gesture == "tap") {
        if (!numbers(2, a)) {
            return Fail(n, cmd + " takes a point, e.g. \"" + cmd + " 1.5 -2\".");
        }
        const engine::Vec2 p = point(isScreen);
        if (gesture == "down") {
            input.FeedPointerMove(p);
            input.FeedPointerDown(p);
        } else if (gesture == "move") {
            input.FeedPointerMove(p);
        } else if (gesture == "up") {
            input.FeedPointerUp(p);
        } else {
            input.FeedPointerMove(p);
            input.FeedPointerDown(p);
            Step(1);
            input.FeedPointerUp(p);
        }
        Step(1);
        return true;
    }
    if (gesture == "drag") {
        if (!numbers(5, a) || a[4] < 0 || a[4] > 600) {
            return Fail(n,
                        cmd + " takes two points and seconds, e.g. \"" + cmd + " 0 0 0 3 0.5\".");
        }
        const int moveFrames = framesFor(a[4]);
        if (moveFrames < 0) {
            return tooLong(cmd + " over " + w[5] + " s");
        }
        const engine::Vec2 from = isScreen ? CanvasToScreen({float(a[0]), float(a[1])})
                                           : WorldToScreen({float(a[0]), float(a[1])});
        const engine::Vec2 to = isScreen ? CanvasToScreen({float(a[2]), float(a[3])})
                                         : WorldToScreen({float(a[2]), float(a[3])});
        input.FeedPointerMove(from);
        input.FeedPointerDown(from);
        Step(1);
        const int frames = std::max(1, moveFrames);
        for (int i = 1; i <= frames; ++i) {
            input.FeedPointerMove(engine::Vec2::Lerp(from, to, static_cast<float>(i) / frames));
            Step(1);
        }
        input.FeedPointerUp(to);
        Step(1);
        return true;
    }
    if (cmd == "key") {
        if (w.size() != 2) {
            return Fail(n, "key takes one key name, e.g. \"key Space\".");
        }
        const engine::Key key = engine::KeyFromName(w[1]);
        if (key == engine::Key::None) {
            return Fail(n,
                        "unknown key \"" + w[1] +
                            "\" (letters, digits, Space, Enter, Escape, Tab, Backspace, arrows).");
        }
        input.FeedKeyDown(key);
        if (w[1].size() == 1) {
            input.FeedText(w[1]);
        }
        Step(1);
        input.FeedKeyUp(key);
        Step(1);
        return true;
    }
    if (cmd == "type") {
        const auto start = line.find("type") + 4;
        std::string text = start < line.size() ? line.substr(start + 1) : "";
        input.FeedText(text);
        Step(1);
        return true;
    }
    if (cmd == "press") {
        if (w.size() != 2) {
            return Fail(n, "press takes the name of an entity with a button.");
        }
        engine::Entity* e = runtime_.CurrentScene().FindEntity(w[1]);
        engine::Button* button = e ? e->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            return Fail(n, "there is no button on an entity named \"" + w[1] + "\".");
        }
        if (!button->Press()) {
            return Fail(n, "the button \"" + w[1] + "\" is not pressable now.");
        }
        Step(1);
        return true;
    }
    if (cmd == "pause" || cmd == "resume") {
        runtime_.Pause(cmd == "pause");
        return true;
    }
    if (cmd == "quit") {
        runtime_.Quit();
        hasQuit_ = true;
        return true;
    }
    if (cmd == "screenshot") {
        const std::size_t start = line.find("screenshot") + 10;
        const std::size_t from = line.find_first_not_of(" \t", start);
        const std::size_t to = line.find_last_not_of(" \t\r");
        const std::string path =
            from == std::string::npos ? std::string() : line.substr(from, to - from + 1);
        SceneSnapshot snapshot;
        std::string error;
        if (!snapshot.Save(runtime_.CurrentScene(), path, error)) {
            return Fail(n, "screenshot: " + error + ".");
        }
        return true;
    }
    if (cmd == "bot") {
        int turns = 0;
        const bool isChecked = w.size() == 3 && w[2] == "check";
        if ((w.size() != 2 && !isChecked) || !ToCount(w[1], turns)) {
            return Fail(n,
                        "bot takes the turn to play up to and, to check the game after every "
                        "turn, \"check\", e.g. \"bot 500 check\".");
        }
        return PlayBot(turns, isChecked, n);
    }
    if (cmd == "check") {
        if (w.size() != 1) {
            return Fail(n, "check takes nothing.");
        }
        const std::vector<std::string> problems =
            game::GameInvariants::Check(runtime_.CurrentScene());
        for (const std::string& problem : problems) {
            Fail(n, problem);
        }
        return problems.empty();
    }
    if (cmd == "state") {
        out_ << engine::DumpState(runtime_.CurrentScene()) << "\n";
        return true;
    }
    return Fail(n, "unknown command \"" + cmd + "\".");
}

}  // namespace app
