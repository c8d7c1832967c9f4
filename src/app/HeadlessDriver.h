#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class Runtime;
}

namespace app {

// Runs the game without a window, one script command per line (see the README for the list).
// Errors name the line and the run goes on; the exit status says whether any line failed or the
// game could not be saved. Messages for the player (a save that could not be written) are
// printed on the error stream as they come.
// Everything written on standard output is one line of JSON per answer: the state, whether a
// press was taken, a label's text.
class HeadlessDriver {
public:
    HeadlessDriver(engine::Runtime& runtime, float step, std::ostream& out, std::ostream& err);

    // Returns the process exit status: 0 when every line ran and every save was written, 1
    // otherwise.
    int Run(std::istream& script);
    // Runs one line; returns false (after printing why) when it could not.
    bool Execute(const std::string& line, int lineNumber);
    bool HasQuit() const { return hasQuit_; }

private:
    struct Call;
    // One command: its name, what it takes and an example of its arguments (both for the
    // message that a line got them wrong), and what it does.
    struct Command {
        const char* name;
        const char* takes;
        const char* example;
        bool (*run)(HeadlessDriver& driver, const Call& call);
    };
    // A line of a script: its command, the words after the command's name, the text after it
    // as written, and the line's number.
    struct Call {
        const Command& command;
        std::vector<std::string> args;
        std::string rest;
        int line;
    };
    static const std::vector<Command>& Commands();

    // Where a pointer command's points are: the world (the main camera's view) or the
    // 1920x1080 screen layout.
    enum class Space { World, Screen };
    // A pointer pressed, moved or released at a point, or a tap there: pressed, one frame,
    // released.
    enum class Gesture { Down, Move, Up, Tap };

    bool LoadScene(const Call& call);
    bool StepFrames(const Call& call);
    bool StepSeconds(const Call& call);
    bool Pointer(const Call& call, Space space, Gesture gesture);
    bool Drag(const Call& call, Space space);
    bool PressKey(const Call& call);
    bool HoldKey(const Call& call);
    bool TypeText(const Call& call);
    bool Press(const Call& call);
    bool PrintLabel(const Call& call);
    bool PauseApp(const Call& call, bool paused);
    bool QuitApp(const Call& call);
    bool Screenshot(const Call& call);
    bool PrintState(const Call& call);
    // Lets the bot play the main game up to a turn, checking the game after every turn when
    // asked; fails when the game breaks an invariant or the bot is stuck.
    bool PlayBot(const Call& call);
    // Prints {"check": true or false, "turns": N, "problems": N} and each problem as an error.
    bool CheckGame(const Call& call);

    void Step(int frames);
    void PrintMessages();
    // Frames for a span of game time at the run's step, or -1 beyond what a command may run.
    int FramesFor(double seconds) const;
    bool TooLong(const Call& call);
    engine::Vec2 ToScreen(engine::Vec2 p, Space space) const;
    bool Usage(const Call& call);
    bool Fail(int lineNumber, const std::string& message);

    engine::Runtime& runtime_;
    float step_;
    std::ostream& out_;
    std::ostream& err_;
    bool hasQuit_ = false;
    std::size_t printedMessages_ = 0;
};

}  // namespace app
