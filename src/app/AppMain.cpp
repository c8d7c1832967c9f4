#include "app/AppMain.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <random>

#include "app/CommandLine.h"
#include "app/HeadlessDriver.h"
#include "engine/core/Runtime.h"
#include "engine/random/SeededRandom.h"
#include "engine/stores/DataFolder.h"
#include "game/companies/ContentLoader.h"

namespace app {

namespace {

std::string ContentFolder(const Options& options) {
    return options.contentDir.empty() ? std::string(CAPSTAKE_CONTENT_DIR) : options.contentDir;
}

int RunHeadless(const Options& options, engine::Runtime& runtime) {
    HeadlessDriver driver(runtime, options.step, std::cout, std::cerr);
    if (!options.scene.empty()) {
        if (!driver.Execute("scene " + options.scene, 0)) {
            return 2;
        }
    }
    if (options.script.empty() || options.script == "-") {
        return driver.Run(std::cin);
    }
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "The script \"" << options.script << "\" could not be opened.\n";
        return 2;
    }
    return driver.Run(file);
}

}  // namespace

int AppMain::Run(const std::vector<std::string>& args) {
    Options options;
    std::string error;
    if (!CommandLine::Parse(args, options, error)) {
        std::cerr << "capstake: " << error << "\n";
        return 2;
    }
    if (options.isHelp) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (options.isCheckContent) {
        return game::ContentLoader::CheckContent(ContentFolder(options), std::cout);
    }

    game::ContentReport report;
    game::ContentLibrary content = game::ContentLoader::LoadFolder(ContentFolder(options), report);
    report.Print(std::cerr);

    const std::uint64_t seed = options.hasSeed ? options.seed : std::random_device{}();
    // A headless run keeps its stores in memory unless told where: a bot must never touch the
    // player's own saved game by accident.
    const std::string dataFolder =
        !options.dataDir.empty() ? options.dataDir
                                 : (options.isHeadless ? std::string() : engine::DefaultDataFolder());
    engine::Runtime runtime(std::make_unique<engine::SeededRandom>(seed), dataFolder);
    for (const auto& message : runtime.StoreMessages()) {
        std::cerr << message << "\n";
    }

    if (options.isHeadless) {
        return RunHeadless(options, runtime);
    }
    std::cerr << "capstake: the window is not available in this build yet; use --headless.\n";
    return 2;
}

}  // namespace app
