#pragma once

#include <string>
#include <vector>

namespace app {

// The program: reads the command line, loads the content, and plays in a window or runs the
// headless driver. Returns the process exit status.
class AppMain {
public:
    static int Run(const std::vector<std::string>& args);
};

}  // namespace app
