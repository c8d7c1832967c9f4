/*
 * Plays the game from a text script, without a window. Run reads a line at a time; Execute splits
 * it, finds its command in a static table and calls that command's handler with the remaining
 * words. Handlers feed input or act on the runtime and step frames of a fixed length, so game time
 * passes only as commands ask for it. Answers go to out_, mistakes and the runtime's messages to
 * err_. A handler that reports a mistake returns false, which marks the run as failed but does not
 * stop the script.
 */
#include "app/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/window/SceneSnapshot.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/fields/StateDump.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/core/GameLogic.h"
#include "game/persistence/GameInvariants.h"
#include "scenes/maingame/BotPlayer.h"

namespace app {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    // Reading with >> skips every kind of white space and never gives an empty word, which Execute
    // relies on when it looks at words[0][0].
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

bool ToNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so \"1.5x\" fails. strtod also reads \"inf\" and \"nan\" and
    // turns \"1e999\" into infinity; isfinite refuses all three.
    return !text.empty() && *end == '\0' && std::isfinite(out);
}

bool ToCount(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The upper limit equals kMostFrames and fits an int, so the cast below loses nothing. A
    // number too long for strtol comes back as the largest long and is refused too.
    if (text.empty() || *end != '\0' || v < 0 || v > 100000000) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

// Every word a number, and exactly `count` of them.
bool ToNumbers(const std::vector<std::string>& words, std::size_t count, std::vector<double>& out) {
    if (words.size() != count) {
        return false;
    }
    // When a later word is bad, out keeps the numbers before it, so callers use it only after a
    // true result.
    out.clear();
    for (const std::string& word : words) {
        double v = 0;
        if (!ToNumber(word, v)) {
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Reads numbers[first] and the one after it without a check; callers have had ToNumbers confirm
// the count.
engine::Vec2 PointAt(const std::vector<double>& numbers, std::size_t first) {
    return {static_cast<float>(numbers[first]), static_cast<float>(numbers[first + 1])};
}

// The text of the line after its first word, without the one space that follows the word.
std::string RestOfLine(const std::string& line, const std::string& firstWord) {
    // Only white space can stand before the first word, so find gives the word itself. For \"type
    // Acme  Ltd\" start is 4, and the text from 5 on keeps both inner spaces.
    const std::size_t start = line.find(firstWord) + firstWord.size();
    return start < line.size() ? line.substr(start + 1) : std::string();
}

// Strips the ends only, so a path with spaces inside it survives, while the carriage return of a
// script with Windows line ends goes.
std::string Trimmed(const std::string& text) {
    const std::size_t from = text.find_first_not_of(" \t\r");
    if (from == std::string::npos) {
        return std::string();
    }
    const std::size_t to = text.find_last_not_of(" \t\r");
    return text.substr(from, to - from + 1);
}

// Goes depth first, a parent before its children, which gives the scene's order that ShownButton
// depends on. Names may repeat, so all matches are gathered.
void CollectNamed(engine::Entity& entity, const std::string& name,
                  std::vector<engine::Entity*>& out) {
    if (entity.Name() == name && !entity.IsDestroyed()) {
        out.push_back(&entity);
    }
    for (const auto& child : entity.Children()) {
        CollectNamed(*child, name, out);
    }
}

// The button a player sees by that name: the first shown one in the scene's order. If there is
// none, `reason` says why.
engine::Button* ShownButton(engine::Scene& scene, const std::string& name, std::string& reason) {
    std::vector<engine::Entity*> named;
    for (const auto& root : scene.Roots()) {
        CollectNamed(*root, name, named);
    }
    bool hasHiddenButton = false;
    for (engine::Entity* e : named) {
        if (engine::Button* button = e->GetComponent<engine::Button>()) {
            // A hidden button does not end the search, since a shown one of the same name may
            // follow. It is only remembered, to give the most telling reason if none does.
            if (e->IsActiveInHierarchy()) {
                return button;
            }
            hasHiddenButton = true;
        }
    }
    if (hasHiddenButton) {
        reason = "the button \"" + name + "\" is hidden";
    } else if (!named.empty()) {
        reason = "the entity \"" + name + "\" has no button";
    } else {
        reason = "there is no button on an entity named \"" + name + "\"";
    }
    return nullptr;
}

// The most frames one command may run: at the shortest step, about three hours of game time.
constexpr double kMostFrames = 100000000.0;

}  // namespace

// Each row holds a command's name, what it takes and an example, both for Usage, and the handler
// to call. A new command needs a row and a handler; the list of commands in Execute's error
// follows from the table.
const std::vector<HeadlessDriver::Command>& HeadlessDriver::Commands() {
    using D = HeadlessDriver;
    static const std::vector<Command> commands = {
        {"scene", "one name", "MainGame", [](D& d, const Call& c) { return d.LoadScene(c); }},
        {"frames", "a whole number of frames", "60",
         [](D& d, const Call& c) { return d.StepFrames(c); }},
        {"seconds", "a number of seconds", "0.5",
         [](D& d, const Call& c) { return d.StepSeconds(c); }},
        {"down", "a point", "1.5 -2",
         [](D& d, const Call& c) { return d.Pointer(c, Space::World, Gesture::Down); }},
        {"move", "a point", "1.5 -2",
         [](D& d, const Call& c) { return d.Pointer(c, Space::World, Gesture::Move); }},
        {"up", "a point", "1.5 -2",
         [](D& d, const Call& c) { return d.Pointer(c, Space::World, Gesture::Up); }},
        {"tap", "a point", "1.5 -2",
         [](D& d, const Call& c) { return d.Pointer(c, Space::World, Gesture::Tap); }},
        {"drag", "two points and seconds", "0 0 0 3 0.5",
         [](D& d, const Call& c) { return d.Drag(c, Space::World); }},
        {"uidown", "a point", "960 540",
         [](D& d, const Call& c) { return d.Pointer(c, Space::Screen, Gesture::Down); }},
        {"uimove", "a point", "960 540",
         [](D& d, const Call& c) { return d.Pointer(c, Space::Screen, Gesture::Move); }},
        {"uiup", "a point", "960 540",
         [](D& d, const Call& c) { return d.Pointer(c, Space::Screen, Gesture::Up); }},
        {"uitap", "a point", "960 540",
         [](D& d, const Call& c) { return d.Pointer(c, Space::Screen, Gesture::Tap); }},
        {"uidrag", "two points and seconds", "960 540 960 800 0.5",
         [](D& d, const Call& c) { return d.Drag(c, Space::Screen); }},
        {"key", "one key name", "Space", [](D& d, const Call& c) { return d.PressKey(c); }},
        {"hold", "a key name and seconds", "Space 0.8",
         [](D& d, const Call& c) { return d.HoldKey(c); }},
        {"type", "the text to type", "Acme", [](D& d, const Call& c) { return d.TypeText(c); }},
        {"press", "the name of an entity with a button", "NewspaperClose",
         [](D& d, const Call& c) { return d.Press(c); }},
        {"label", "the name of an entity with a label", "CashReadoutValue",
         [](D& d, const Call& c) { return d.PrintLabel(c); }},
        {"pause", "nothing", "", [](D& d, const Call& c) { return d.PauseApp(c, true); }},
        {"resume", "nothing", "", [](D& d, const Call& c) { return d.PauseApp(c, false); }},
        {"quit", "nothing", "", [](D& d, const Call& c) { return d.QuitApp(c); }},
        {"screenshot", "a file path", "shots/table.png",
         [](D& d, const Call& c) { return d.Screenshot(c); }},
        {"state", "nothing", "", [](D& d, const Call& c) { return d.PrintState(c); }},
        {"bot", "the turn to play up to and, to check the game after every turn, \"check\"",
         "500 check", [](D& d, const Call& c) { return d.PlayBot(c); }},
        {"check", "nothing", "", [](D& d, const Call& c) { return d.CheckGame(c); }},
    };
    return commands;
}

HeadlessDriver::HeadlessDriver(engine::Runtime& runtime, float step, std::ostream& out,
                               std::ostream& err)
    : runtime_(runtime),
      step_(step),
      out_(out),
      err_(err),
      // The messages of start-up have been printed by then.
      printedMessages_(runtime.Messages().All().size()) {}

// The counter stays between calls, so each message is printed once: with 2 of 5 printed, this
// prints those at 2, 3 and 4. It counts on the runtime's list only growing.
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
            // A failed line is remembered for the exit status, and the script goes on with the
            // next one.
            ok = false;
        }
        PrintMessages();
        // Flushed after every line, so that a program driving the game through a pipe gets each
        // answer before it sends its next command.
        out_.flush();
        err_.flush();
    }
    if (!hasQuit_) {
        // A script that ends without \"quit\" still shuts the game down. The messages are printed
        // once more below because quitting may add some, and a failed save fails the run even if
        // every line succeeded.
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

bool HeadlessDriver::Execute(const std::string& line, int n) {
    std::vector<std::string> words = Words(line);
    // Blank lines and lines whose first word starts with # count as done, so they do not fail the
    // script.
    if (words.empty() || words[0][0] == '#') {
        return true;
    }
    const std::vector<Command>& commands = Commands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const Command& c) { return words[0] == c.name; });
    if (command == commands.end()) {
        std::string known;
        for (const Command& c : commands) {
            known += (known.empty() ? "" : ", ") + std::string(c.name);
        }
        return Fail(n, "unknown command \"" + words[0] + "\" (the commands: " + known + ").");
    }
    // Taken from the raw line, as the split words have lost their spacing. \"type Acme Ltd\" gives
    // the words Acme and Ltd, but the rest \"Acme Ltd\".
    const std::string rest = RestOfLine(line, words[0]);
    words.erase(words.begin());
    return command->run(*this, Call{*command, std::move(words), rest, n});
}

bool HeadlessDriver::Usage(const Call& call) {
    const std::string name = call.command.name;
    std::string message = name + " takes " + call.command.takes;
    // Commands that take nothing have an empty example: \"pause takes nothing.\" against \"key
    // takes one key name, e.g. \"key Space\".\"
    if (*call.command.example != '\0') {
        message += std::string(", e.g. \"") + name + " " + call.command.example + "\"";
    }
    return Fail(call.line, message + ".");
}

// Returns false in every case, so a handler can report and leave in one statement. PlayBot and
// CheckGame call it in a loop to list several problems.
bool HeadlessDriver::Fail(int lineNumber, const std::string& message) {
    err_ << "line " << lineNumber << ": " << message << "\n";
    return false;
}

void HeadlessDriver::Step(int frames) {
    // Once the runtime is quitting, the rest of the frames are dropped.
    for (int i = 0; i < frames && !runtime_.IsQuitting(); ++i) {
        runtime_.Frame(step_);
    }
}

// World points go through the scene's main camera. In a scene without one they are read as canvas
// points, just like those of the ui commands.
engine::Vec2 HeadlessDriver::ToScreen(engine::Vec2 p, Space space) const {
    const engine::Input& input = runtime_.GetInput();
    if (space == Space::World) {
        if (const engine::Camera* camera =
                engine::PointerDispatcher::MainCamera(runtime_.CurrentScene())) {
            return input.WorldToScreen(p, *camera);
        }
    }
    return input.CanvasToScreen(p);
}

bool HeadlessDriver::LoadScene(const Call& call) {
    if (call.args.size() != 1) {
        return Usage(call);
    }
    const std::string& name = call.args[0];
    if (runtime_.SceneIndex(name) < 0) {
        return Fail(call.line, "there is no scene named \"" + name + "\".");
    }
    runtime_.LoadScene(name);
    // The load is applied now and not left pending, so the next line of the script already finds
    // the new scene.
    runtime_.ApplyPendingLoad();
    return true;
}

bool HeadlessDriver::StepFrames(const Call& call) {
    int count = 0;
    if (call.args.size() != 1 || !ToCount(call.args[0], count)) {
        return Usage(call);
    }
    Step(count);
    return true;
}

bool HeadlessDriver::StepSeconds(const Call& call) {
    std::vector<double> a;
    if (!ToNumbers(call.args, 1, a) || a[0] < 0 || a[0] > 1e6) {
        return Usage(call);
    }
    const int frames = FramesFor(a[0]);
    if (frames < 0) {
        return TooLong(call);
    }
    Step(frames);
    return true;
}

int HeadlessDriver::FramesFor(double seconds) const {
    // Part frames are rounded up: 0.6 s at a step of 0.25 is 2.4, so 3 frames. The small
    // subtraction absorbs the float step's error: 0.01 is stored slightly too small, so 0.3 s
    // comes to 30.0000007 and would otherwise run 31 frames.
    const double frames = std::ceil(seconds / static_cast<double>(step_) - 1e-6);
    // Compared as a double before the cast, since a number too large for int cannot be converted.
    // The -1 leads callers to TooLong.
    return frames <= kMostFrames ? static_cast<int>(frames) : -1;
}

bool HeadlessDriver::TooLong(const Call& call) {
    return Fail(call.line, std::string(call.command.name) + " " + call.rest + " at a step of " +
                               std::to_string(step_) +
                               " s would run more than 100000000 frames; ask for less time.");
}

bool HeadlessDriver::Pointer(const Call& call, Space space, Gesture gesture) {
    std::vector<double> a;
    if (!ToNumbers(call.args, 2, a)) {
        return Usage(call);
    }
    const engine::Vec2 p = ToScreen(PointAt(a, 0), space);
    engine::Input& input = runtime_.GetInput();
    switch (gesture) {
        case Gesture::Down:
            // The pointer is moved to the point before it is pressed, so the press does not arrive
            // at a place the pointer has not reached.
            input.FeedPointerMove(p);
            input.FeedPointerDown(p);
            break;
        case Gesture::Move:
            input.FeedPointerMove(p);
            break;
        case Gesture::Up:
            input.FeedPointerUp(p);
            break;
        case Gesture::Tap:
            input.FeedPointerMove(p);
            input.FeedPointerDown(p);
            // A frame runs between press and release, so the game sees the pointer held down for
            // one frame. With the step after the switch a tap takes two frames, the other gestures
            // one.
            Step(1);
            input.FeedPointerUp(p);
            break;
    }
    Step(1);
    return true;
}

bool HeadlessDriver::Drag(const Call& call, Space space) {
    std::vector<double> a;
    if (!ToNumbers(call.args, 5, a) || a[4] < 0 || a[4] > 600) {
        return Usage(call);
    }
    const int moveFrames = FramesFor(a[4]);
    if (moveFrames < 0) {
        return TooLong(call);
    }
    const engine::Vec2 from = ToScreen(PointAt(a, 0), space);
    const engine::Vec2 to = ToScreen(PointAt(a, 2), space);
    engine::Input& input = runtime_.GetInput();
    input.FeedPointerMove(from);
    input.FeedPointerDown(from);
    Step(1);
    // A drag of 0 seconds still gets one move frame, which also keeps the division below from
    // dividing by zero.
    const int frames = std::max(1, moveFrames);
    for (int i = 1; i <= frames; ++i) {
        // i starts at 1 and ends at frames, so the last move lands on the end point. For 0.5 s at
        // 1/60 there are 30 moves, the 15th halfway; with the press and the release the drag takes
        // 32 frames.
        input.FeedPointerMove(
            engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Step(1);
    }
    input.FeedPointerUp(to);
    Step(1);
    return true;
}

bool HeadlessDriver::PressKey(const Call& call) {
    if (call.args.size() != 1) {
        return Usage(call);
    }
    const std::string& name = call.args[0];
    const engine::Key key = engine::KeyFromName(name);
    if (key == engine::Key::None) {
        return Fail(call.line,
                    "unknown key \"" + name +
                        "\" (letters, digits, Space, Enter, Escape, Tab, Backspace, arrows).");
    }
    engine::Input& input = runtime_.GetInput();
    input.FeedKeyDown(key);
    // A one-character name, a letter or digit, is also fed as text, as a keyboard would do. Longer
    // names such as Space or Enter feed only the key.
    if (name.size() == 1) {
        input.FeedText(name);
    }
    Step(1);
    input.FeedKeyUp(key);
    Step(1);
    return true;
}

bool HeadlessDriver::HoldKey(const Call& call) {
    double seconds = 0;
    const engine::Key key =
        call.args.size() == 2 ? engine::KeyFromName(call.args[0]) : engine::Key::None;
    // With a wrong number of words key is None, and the test stops there before it reads args[1].
    if (key == engine::Key::None || !ToNumber(call.args[1], seconds) || seconds < 0 ||
        seconds > 600) {
        return Usage(call);
    }
    engine::Input& input = runtime_.GetInput();
    input.FeedKeyDown(key);
    // At least one frame passes with the key down, even for 0 seconds. The 600 s limit keeps the
    // count to about six million at the command line's shortest step, well within an int.
    Step(std::max(1, static_cast<int>(std::ceil(seconds / step_ - 1e-6))));
    input.FeedKeyUp(key);
    Step(1);
    return true;
}

bool HeadlessDriver::TypeText(const Call& call) {
    // The rest of the line is used, not the words, so inner spaces are typed as written.
    runtime_.GetInput().FeedText(call.rest);
    Step(1);
    return true;
}

// One line on standard output either way, so that a program driving the game through a pipe
// reads an answer to every press; a press not taken is also an error of the script.
bool HeadlessDriver::Press(const Call& call) {
    if (call.args.size() != 1) {
        return Usage(call);
    }
    const std::string& name = call.args[0];
    std::string reason;
    engine::Button* button = ShownButton(runtime_.CurrentScene(), name, reason);
    // Press is called only on a shown button, and its own answer decides whether it was taken. A
    // shown button that refuses gets its reason here, since ShownButton fills one in only when it
    // finds none.
    const bool isTaken = button != nullptr && button->Press();
    if (button != nullptr && !isTaken) {
        reason = "the button \"" + name + "\" is not pressable now";
    }
    out_ << "{\"press\":" << engine::QuoteJson(name)
         << ",\"taken\":" << (isTaken ? "true" : "false");
    if (!isTaken) {
        out_ << ",\"reason\":" << engine::QuoteJson(reason) << "}\n";
        return Fail(call.line, reason + ".");
    }
    out_ << "}\n";
    Step(1);
    return true;
}

bool HeadlessDriver::PrintLabel(const Call& call) {
    if (call.args.size() != 1) {
        return Usage(call);
    }
    const std::string& name = call.args[0];
    engine::Scene& scene = runtime_.CurrentScene();
    // Opens the JSON object, which either the loop or the lines after it must close, so that each
    // question gets exactly one line.
    out_ << "{\"label\":" << engine::QuoteJson(name);
    for (const engine::ShownLabel& label : engine::ShownLabels(scene)) {
        if (label.key == name) {
            out_ << ",\"shown\":true,\"text\":" << engine::QuoteJson(label.text) << "}\n";
            return true;
        }
    }
    const std::vector<engine::Label*> labels = scene.FindAll<engine::Label>();
    // Reached only when no shown label has that name, so a live label found now must be hidden.
    // This only chooses the reason.
    const bool isHidden = std::any_of(labels.begin(), labels.end(), [&](engine::Label* label) {
        return label->GetEntity().Name() == name && !label->GetEntity().IsDestroyed();
    });
    const std::string reason = isHidden ? "the label \"" + name + "\" is hidden"
                                        : "there is no label on an entity named \"" + name + "\"";
    out_ << ",\"shown\":false,\"reason\":" << engine::QuoteJson(reason) << "}\n";
    return Fail(call.line, reason + ".");
}

bool HeadlessDriver::PauseApp(const Call& call, bool paused) {
    if (!call.args.empty()) {
        return Usage(call);
    }
    runtime_.Pause(paused);
    return true;
}

bool HeadlessDriver::QuitApp(const Call& call) {
    if (!call.args.empty()) {
        return Usage(call);
    }
    runtime_.Quit();
    // Ends the loop in Run and keeps Run from quitting the runtime a second time.
    hasQuit_ = true;
    return true;
}

bool HeadlessDriver::Screenshot(const Call& call) {
    SceneSnapshot snapshot;
    std::string error;
    if (!snapshot.Save(runtime_.CurrentScene(), Trimmed(call.rest), error)) {
        return Fail(call.line, "screenshot: " + error + ".");
    }
    return true;
}

bool HeadlessDriver::PrintState(const Call& call) {
    if (!call.args.empty()) {
        return Usage(call);
    }
    out_ << engine::DumpState(runtime_.CurrentScene(), true) << "\n";
    return true;
}

bool HeadlessDriver::PlayBot(const Call& call) {
    int turns = 0;
    // The second word may only be \"check\": \"500\" and \"500 check\" are accepted, \"500 chek\"
    // gets the usage.
    const bool isChecked = call.args.size() == 2 && call.args[1] == "check";
    if ((call.args.size() != 1 && !isChecked) || !ToCount(call.args[0], turns)) {
        return Usage(call);
    }
    engine::Scene& scene = runtime_.CurrentScene();
    game::GameLogic* found = scene.Find<game::GameLogic>();
    if (found == nullptr) {
        return Fail(call.line, "bot plays the main game, which is not the scene.");
    }
    scenes::BotPlayer* joined = scene.Find<scenes::BotPlayer>();
    // A bot left by an earlier \"bot\" command plays on with the new turn to stop at, so the scene
    // does not get a second one.
    if (joined == nullptr) {
        joined = &scenes::BotPlayer::Join(scene);
    }
    joined->stopAtTurns = turns;
    joined->playsOnAfterWin = true;
    // A new game loads the scene afresh and ends both: the bot's game is over then.
    const auto bot = joined->GetHandle<scenes::BotPlayer>();
    const auto logic = found->GetHandle<game::GameLogic>();
    int lastTurns = logic->turns;
    // Both handles are tested before each round, as any frame may load another scene and destroy
    // what they point to.
    while (bot && logic && !bot->IsDone() && !runtime_.IsQuitting()) {
        runtime_.Frame(step_);
        // Run prints messages only after a whole command, and this one may go on for a long time,
        // so they are printed after each frame.
        PrintMessages();
        // logic is tested again because the frame just run may have ended it. Comparing with
        // lastTurns runs the check once per change of turn, not once per frame.
        if (isChecked && logic && logic->turns != lastTurns) {
            lastTurns = logic->turns;
            const std::vector<std::string> problems = game::GameInvariants::Check(scene);
            for (const std::string& problem : problems) {
                Fail(call.line, "turn " + std::to_string(lastTurns) + ": " + problem);
            }
            if (!problems.empty()) {
                // All the problems of the first bad turn are listed before the bot stops, so later
                // damage does not bury the cause.
                return false;
            }
        }
    }
    // If a new game has ended the bot, its handle is empty and the command counts as done.
    if (bot && bot->isStuck) {
        return Fail(call.line, "the bot is stuck at turn " + std::to_string(logic->turns) + " (" +
                                   bot->lastAction + ").");
    }
    return true;
}

bool HeadlessDriver::CheckGame(const Call& call) {
    if (!call.args.empty()) {
        return Usage(call);
    }
    engine::Scene& scene = runtime_.CurrentScene();
    const std::vector<std::string> problems = game::GameInvariants::Check(scene);
    const game::GameLogic* logic = scene.Find<game::GameLogic>();
    // The answer is printed whether or not problems were found, with 0 turns when the scene has no
    // game. The problems themselves go to err_ one by one, and any of them fails the line.
    out_ << "{\"check\":" << (problems.empty() ? "true" : "false")
         << ",\"turns\":" << (logic != nullptr ? logic->turns : 0)
         << ",\"problems\":" << problems.size() << "}\n";
    for (const std::string& problem : problems) {
        Fail(call.line, problem);
    }
    return problems.empty();
}

}  // namespace app
