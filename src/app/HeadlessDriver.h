#pragma once

#include <iosfwd>
#include <string>

#include "engine/core/Vec2.h"

namespace engine {
class Runtime;
}

namespace app {

// Runs the game without a window, one script command per line (see the README for the list).
// Errors name the line and the run goes on; the exit status says whether any line failed or the
// game could not be saved. Messages for the player (a save that could not be written) are
// printed on the error stream as they come.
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
    void Step(int frames);
    void PrintMessages();
    // Lets the bot play the main game up to `turns`, checking the game after every turn when
    // asked; false (after printing why) when the game breaks an invariant or the bot is stuck.
    bool PlayBot(int turns, bool isChecked, int lineNumber);
    engine::Vec2 WorldToScreen(engine::Vec2 world) const;
    engine::Vec2 CanvasToScreen(engine::Vec2 canvas) const;
    bool Fail(int lineNumber, const std::string& message);

    engine::Runtime& runtime_;
    float step_;
    std::ostream& out_;
    std::ostream& err_;
    bool hasQuit_ = false;
    std::size_t printedMessages_ = 0;
};

}  // namespace app
