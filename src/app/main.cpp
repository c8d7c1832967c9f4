/*
 * Passes the command-line arguments, without the program name, to AppMain::Run.
 */
#include <string>
#include <vector>

#include "app/AppMain.h"

int main(int argc, char** argv) {
    return app::AppMain::Run(std::vector<std::string>(argv + 1, argv + argc));
}
