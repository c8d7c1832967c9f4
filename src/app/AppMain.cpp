/*
 * Runs the whole program from its arguments to its exit status. Requests that need no game (help,
 * version, icon, content check) are answered first and return. Then the content is loaded, a seed
 * and a data folder are chosen, and a runtime is built on them, with its scenes registered before
 * one is started. From there either the headless driver plays a script or a window plays frames.
 * Status 2 stands for a request that cannot be used, such as a bad option or an unknown scene, and
 * 1 for work that failed, such as a window that did not open or a save that was not written.
 */
#include "app/AppMain.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>

#include "app/AppIcon.h"
#include "app/AppPlatform.h"
#include "app/CommandLine.h"
#include "app/ContentFolder.h"
#include "app/HeadlessDriver.h"
#include "app/ReplayRunner.h"
#include "app/art/ArtLibrary.h"
#include "app/services/SponsorAdvertService.h"
#include "app/window/WindowApp.h"
#include "engine/core/Runtime.h"
#include "engine/random/SeededRandom.h"
#include "engine/stores/DataFolder.h"
#include "engine/stores/DisplayPreferences.h"
#include "game/content/ContentLoader.h"
#include "game/progression/RunCode.h"
#include "scenes/SceneList.h"
#include "scenes/maingame/MainGameScene.h"

namespace app {

namespace {

// The scene to start in: the one asked for, else the first of the list.
bool StartScene(const Options& options, engine::Runtime& runtime) {
    if (options.scene.empty()) {
        // LoadScene only asks for the scene and ApplyPendingLoad carries it out, so both must
        // succeed before a frame may run.
        return runtime.LoadScene(0) && runtime.ApplyPendingLoad();
    }
    if (runtime.SceneIndex(options.scene) < 0) {
        std::cerr << "capstake: there is no scene named \"" << options.scene << "\". Scenes:";
        for (int i = 0; i < runtime.SceneCount(); ++i) {
            std::cerr << " " << runtime.SceneName(i);
        }
        std::cerr << "\n";
        return false;
    }
    return runtime.LoadScene(options.scene) && runtime.ApplyPendingLoad();
}

int RunHeadless(const Options& options, engine::Runtime& runtime) {
    // Made before the scene starts: the driver counts the messages present now as printed, so
    // those that the scene's start adds are still shown.
    HeadlessDriver driver(runtime, options.step, std::cout, std::cerr);
    if (!StartScene(options, runtime)) {
        return 2;
    }
    if (options.script.empty() || options.script == "-") {
        return driver.Run(std::cin);
    }
    std::error_code ec;
    // On Linux a folder can be opened as a stream and fails only when read, which would look like
    // an empty script; the error_code form keeps a bad path from throwing.
    if (std::filesystem::is_directory(options.script, ec)) {
        std::cerr << "capstake: the script \"" << options.script << "\" is a folder, not a file.\n";
        return 2;
    }
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "capstake: the script \"" << options.script << "\" could not be opened.\n";
        return 2;
    }
    const int status = driver.Run(file);
    // getline ends its loop on a read error just as at the end of the file, so only bad() tells a
    // script cut short from a finished one.
    if (file.bad()) {
        std::cerr << "capstake: the script \"" << options.script
                  << "\" could not be read to its end.\n";
        return 2;
    }
    return status;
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
    if (options.isVersion) {
        std::cout << CommandLine::Version();
        return 0;
    }
    if (!options.iconPath.empty()) {
        if (!AppIcon::WritePng(options.iconSize, options.iconPath, error)) {
            std::cerr << "capstake: " << error << ".\n";
            return 1;
        }
        return 0;
    }
    const std::string contentFolder =
        ContentFolder::Find(options.contentDir, ContentFolder::ExecutableDir());
    if (options.isCheckContent) {
        // The pictures are drawn only to learn their names, so a content file naming a picture
        // the game cannot draw fails the check.
        return game::ContentLoader::CheckContent(contentFolder, std::cout, ArtLibrary().Names());
    }

    // Shared with the frame function below: in the browser the frames outlive this call.
    game::ContentReport report;
    auto content = std::make_shared<game::ContentLibrary>(
        game::ContentLoader::LoadFolder(contentFolder, report));
    // Problems in the content are printed but do not stop the game, which goes on with what was
    // loaded; only --check-content turns them into an exit status.
    report.Print(std::cerr);

    if (!options.dataDir.empty()) {
        std::error_code ec;
        const auto status = std::filesystem::status(options.dataDir, ec);
        // A path that does not exist passes, since the folder is made later; only an existing
        // thing of another kind, such as a plain file, is refused.
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
            std::cerr << "capstake: --data-dir \"" << options.dataDir
                      << "\" is not a folder; name a folder (it is made if it does not exist).\n";
            return 2;
        }
    }
    const std::uint32_t fingerprint = game::RunCode::ContentFingerprint(contentFolder);
    // A replay returns here, before a seed is picked or a runtime is made, so --seed, --run and
    // --scene have no effect on it.
    if (!options.replayPath.empty()) {
        return ReplayRunner::Run(options.replayPath, *content, fingerprint, std::cout, std::cerr);
    }
    std::uint64_t seed = options.hasSeed ? options.seed : std::random_device{}();
    // The run code's seed replaces one given with --seed. A code made with other content or
    // another version gets a warning, not a refusal.
    if (!options.runCode.empty()) {
        game::RunCode code;
        if (!game::RunCode::Parse(options.runCode, code, error)) {
            std::cerr << "capstake: " << error << ".\n";
            return 2;
        }
        ReplayRunner::WarnIfOther(code, fingerprint, std::cerr);
        seed = code.seed;
        // The run's game starts at once, and keeps off the player's own saved game unless told
        // where to keep it.
        options.scene = scenes::MainGameScene::kName;
    }
    // A headless run keeps its stores in memory unless told where: a bot must never touch the
    // player's own saved game by accident.
    const std::string dataFolder =
        !options.dataDir.empty()
            ? options.dataDir
            : (options.isHeadless || !options.runCode.empty() ? std::string()
                                                              : engine::DefaultDataFolder());
    auto runtime =
        std::make_shared<engine::Runtime>(std::make_unique<engine::SeededRandom>(seed), dataFolder);
    for (const auto& message : runtime->Messages().All()) {
        std::cerr << message << "\n";
    }
    // The messages up to here have just been printed. The loop after the last frame starts at this
    // index: with 2 start-up messages it begins at message 2 and repeats neither.
    const std::size_t startupMessages = runtime->Messages().All().size();
    // The services are read, changed and set back whole, so that setting the run code keeps the
    // others. Every game gets a code, whichever way its seed was chosen.
    engine::Services withCode = runtime->GetServices();
    withCode.runCode = game::RunCode{seed, fingerprint, CommandLine::VersionNumber()}.Text();
    runtime->SetServices(withCode);
    // Without either text option the optional is empty and the stored preference stays;
    // --normal-text holds false, which is still written.
    if (options.isLargerText) {
        engine::DisplayPreferences::SetLargerText(runtime->Preferences(), *options.isLargerText);
    }

    scenes::RegisterScenes(*runtime, *content);

    if (options.isHeadless) {
        return RunHeadless(options, *runtime);
    }
    auto window = std::make_shared<WindowApp>(*runtime, options, dataFolder);
    if (!window->Open(error)) {
        std::cerr << "capstake: " << error << "\n";
        return 1;
    }
    auto sponsor = std::make_shared<SponsorAdvertService>(*runtime);
    engine::Services services = runtime->GetServices();
    // The runtime gets a plain pointer, so the sponsor must live as long as the frames do: the
    // frame function's capture holds it. It is set before the scene starts, so the scene can find
    // it from its first moment.
    services.adverts = sponsor.get();
    runtime->SetServices(services);
    if (!StartScene(options, *runtime)) {
        return 2;
    }
    // On the desktop the frames run here until the window closes; in the browser they outlive
    // this call and nothing after it runs.
    AppPlatform::RunFrames([content, runtime, window, sponsor] { return window->RunOneFrame(); });
    for (std::size_t i = startupMessages; i < runtime->Messages().All().size(); ++i) {
        std::cerr << runtime->Messages().All()[i] << "\n";
    }
    // A failed save gives a non-zero status even when the game itself ended normally, so that a
    // calling script notices.
    if (runtime->HasFailedToSave()) {
        std::cerr << "capstake: the game could not be saved at some point of this run (see "
                     "above).\n";
        return 1;
    }
    return 0;
}

}  // namespace app
