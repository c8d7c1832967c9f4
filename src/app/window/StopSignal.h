#pragma once

namespace app {

// SIGINT and SIGTERM ask the game to quit: the handler only raises a flag, which the main loop
// reads between frames, so the game still saves and closes in its own time. The flag is the
// one piece of process-wide state the window keeps; a signal handler can reach nothing else.
class StopSignal {
public:
    static void Install();
    static bool IsRaised();
    static void Reset();
};

}  // namespace app
