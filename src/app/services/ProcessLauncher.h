#pragma once

#include <string>

namespace app {

// Starts a desktop helper program (xdg-open) with one argument, without a shell, and does not
// wait for it: the helper runs on after the game has gone on to its next frame. The helper is
// started through an intermediate child so that it never lingers as a zombie of the game.
class ProcessLauncher {
public:
    // Returns false with a message when the program could not be started (not installed, no
    // processes left); what the helper itself does afterwards is not reported.
    static bool Launch(const std::string& program, const std::string& argument, std::string& error);
};

}  // namespace app
