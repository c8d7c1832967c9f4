/*
 * Tests the script driver in process, against a small table scene whose components count what
 * reaches them, and the built binary through a shell pipe. RunScript makes a new world for each
 * script and hands back its status, output and errors, so no case sees what another left behind.
 * Capture plays the same part for a command line. The entity names, positions and hidden panel set
 * up in BuildTable are what the scripts and the expected lines refer to, so they have to change
 * together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/HeadlessDriver.h"
#include "engine/core/Camera.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/HitArea.h"
#include "engine/stores/DisplayPreferences.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// A manager that counts what reaches it, so the dump shows the driver's effect.
class Tally : public engine::Component {
public:
    bool IsManager() const override { return true; }
    // The names given here become the JSON keys the state line is searched for, so presses = 1 is
    // looked up as "presses":1.
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("presses", presses);
        v.Field("cardTaps", cardTaps);
        v.Field("isPaused", isPaused);
        v.Entities("cards", cards);
    }
    int presses = 0;
    int cardTaps = 0;
    bool isPaused = false;
    std::vector<engine::Entity*> cards;

protected:
    void OnAppPause(bool paused) override { isPaused = paused; }
};

// Adds its taps to a Tally it does not own, so the Tally has to live for as long as pointer events
// can arrive. Its kind field is there to be found in the state line.
class TapCounter : public engine::Component {
public:
    explicit TapCounter(Tally& tally) : tally_(tally) {}
    void OnPointerUp() override { ++tally_.cardTaps; }
    void VisitFields(engine::FieldVisitor& v) override { v.Field("kind", kind); }
    std::string kind = "pitch";

private:
    Tally& tally_;
};

void BuildTable(engine::Scene& scene) {
    scene.CreateEntity("camera").AddComponent<engine::Camera>();
    auto& tally = scene.CreateEntity("manager").AddComponent<Tally>();
    engine::Entity& card = scene.CreateEntity("card");
    // The script's "tap 1 2" aims at exactly this position.
    card.localPosition = {1.0f, 2.0f};
    card.size = {2.0f, 3.0f};
    card.AddComponent<engine::HitArea>();
    card.AddComponent<TapCounter>(tally);
    tally.cards.push_back(&card);
    engine::Entity& canvas = scene.CreateEntity("canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Entity& b = scene.CreateEntity("DealButton", &canvas);
    b.size = {100, 100};
    // Capturing the local reference binds to the component itself, so the listener still works
    // after BuildTable returns, for as long as the Tally lives.
    b.AddComponent<engine::Button>().AddListener([&tally] { ++tally.presses; });
    // This button and the bare Plain entity each supply a different reason for refusing a press.
    scene.CreateEntity("LockedButton", &canvas).AddComponent<engine::Button>().isPressable = false;
    scene.CreateEntity("Plain", &canvas);
    // Two captions of the same name, and a panel that is not shown with a label and a button.
    scene.CreateEntity("Caption", &canvas).AddComponent<engine::Label>("Cash");
    // The quotes in the text make the output prove its JSON escaping. The repeated name makes this
    // label "Caption#2".
    scene.CreateEntity("Caption", &canvas).AddComponent<engine::Label>("Turn \"3\"");
    engine::Entity& panel = scene.CreateEntity("Panel", &canvas);
    // Only the panel is switched off. Hint and CloseButton are left as created, so finding them
    // hidden shows that the driver takes parents into account.
    panel.SetActive(false);
    scene.CreateEntity("Hint", &panel).AddComponent<engine::Label>("Drag up to invest");
    scene.CreateEntity("CloseButton", &panel).AddComponent<engine::Button>();
}

struct ScriptRun {
    int status;
    std::string out;
    std::string err;
};

// Registering the scene does not enter it, so a script has to begin with "scene Table" to have
// anything to act on. With the default step, "seconds 0.5" comes to 30 frames.
ScriptRun RunScript(const std::string& script, float step = 1.0f / 60.0f) {
    TestWorld world;
    world.Runtime().RegisterScene("Table", BuildTable);
    std::ostringstream out, err;
    app::HeadlessDriver driver(world.Runtime(), step, out, err);
    std::istringstream in(script);
    const int status = driver.Run(in);
    return {status, out.str(), err.str()};
}

TEST(HeadlessDriver, RunsAScriptAndPrintsStateAsOneLineOfJsonPerRequest) {
    const ScriptRun r = RunScript(
        "# a comment\n"
        "scene Table\n"
        "frames 3\n"
        "tap 1 2\n"
        "press DealButton\n"
        "pause\n"
        "seconds 0.5\n"
        "state\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    // Of all the commands in this script only press and state print. The later position check
    // counts on the press line coming first, so a wrong count stops the test here.
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2);
    const std::string pressLine = "{\"press\":\"DealButton\",\"taken\":true}\n";
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    ASSERT_EQ(r.out.rfind(pressLine, 0), 0u) << r.out;
    // Scene, frame and time lead the line: 3 frames + 2 (tap) + 1 (press) + 30.
    EXPECT_EQ(r.out.find("{\"scene\":\"Table\",\"frame\":36,\"time\":0.6"), pressLine.size())
        << r.out;
    EXPECT_NE(r.out.find("\"Tally\":{"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"presses\":1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"cardTaps\":1"), std::string::npos) << r.out;
    // The 30 frames after "pause" are still counted in the frame number, so pausing tells the
    // components but does not stop the driver's clock.
    EXPECT_NE(r.out.find("\"isPaused\":true"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"position\":[1.0,2.0]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"TapCounter\":{\"kind\":\"pitch\"}"), std::string::npos) << r.out;
    // The line ends with what the player reads: shown labels only, a repeated name numbered.
    EXPECT_NE(r.out.find(R"(,"labels":{"Caption":"Cash","Caption#2":"Turn \"3\""}})"
                         "\n"),
              std::string::npos)
        << r.out;
}

// Every press and every label asked for is answered on standard output, one line of JSON, and
// one not taken or not shown is also an error of the script.
TEST(HeadlessDriver, PressesAndLabelsAreAnsweredOnStandardOutput) {
    struct Case {
        const char* line;
        const char* out;
        const char* err;  // "" when the line runs
    };
    const Case cases[] = {
        {"press DealButton", R"({"press":"DealButton","taken":true})", ""},
        {"press LockedButton",
         R"({"press":"LockedButton","taken":false,"reason":"the button \"LockedButton\" is not pressable now"})",
         R"(line 2: the button "LockedButton" is not pressable now.)"},
        {"press CloseButton",
         R"({"press":"CloseButton","taken":false,"reason":"the button \"CloseButton\" is hidden"})",
         R"(line 2: the button "CloseButton" is hidden.)"},
        {"press Plain",
         R"({"press":"Plain","taken":false,"reason":"the entity \"Plain\" has no button"})",
         R"(line 2: the entity "Plain" has no button.)"},
        {"press Nothing",
         R"({"press":"Nothing","taken":false,"reason":"there is no button on an entity named \"Nothing\""})",
         R"(line 2: there is no button on an entity named "Nothing".)"},
        {"label Caption#2", R"({"label":"Caption#2","shown":true,"text":"Turn \"3\""})", ""},
        {"label Hint", R"({"label":"Hint","shown":false,"reason":"the label \"Hint\" is hidden"})",
         R"(line 2: the label "Hint" is hidden.)"},
        {"label DealButton",
         R"({"label":"DealButton","shown":false,"reason":"there is no label on an entity named \"DealButton\""})",
         R"(line 2: there is no label on an entity named "DealButton".)"},
    };
    // Each line gets a run of its own, because the status covers a whole script and one refusal
    // would hide the result of the others.
    for (const Case& c : cases) {
        const ScriptRun r = RunScript(std::string("scene Table\n") + c.line + "\n");
        EXPECT_EQ(r.out, std::string(c.out) + "\n") << c.line;
        // An empty err stands for a line that runs: no error text at all and status 0. Otherwise
        // one error line and status 1 are expected.
        EXPECT_EQ(r.err, *c.err == '\0' ? std::string() : std::string(c.err) + "\n") << c.line;
        EXPECT_EQ(r.status, *c.err == '\0' ? 0 : 1) << c.line;
    }
}

TEST(HeadlessDriver, BadLinesAreNamedAndTheRunGoesOnWithAFailingStatus) {
    const ScriptRun r = RunScript(
        "scene Table\n"
        "jump 3\n"
        "frames many\n"
        "tap 1\n"
        "key Hyperspace\n"
        "press Nothing\n"
        "scene Atlantis\n"
        "state\n");
    EXPECT_NE(r.status, 0);
    // Fragments are matched instead of whole messages, so the list of commands can grow without
    // breaking the test.
    for (const char* expected :
         {"line 2: unknown command \"jump\" (the commands: scene, frames, seconds,",
          "line 3: frames takes a whole number of frames, e.g. \"frames 60\".",
          "line 4: tap takes a point, e.g. \"tap 1.5 -2\".", "line 5: unknown key \"Hyperspace\"",
          "line 6:", "line 7: there is no scene named \"Atlantis\""}) {
        EXPECT_NE(r.err.find(expected), std::string::npos) << expected << "\n" << r.err;
    }
    EXPECT_NE(r.out.find("\"scene\":\"Table\""), std::string::npos) << "the run stopped early";
}

// A span of time that would be more frames than a command may run is refused, not wrapped
// round into nothing.
TEST(HeadlessDriver, TimeBeyondWhatACommandMayRunIsRefused) {
    const ScriptRun r = RunScript("scene Table\nseconds 1\ndrag 0 0 1 1 0.5\nframes 2\n", 1e-30f);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("line 2: seconds 1 at a step of"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 3: drag 0 0 1 1 0.5 at a step of"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("line 4"), std::string::npos) << r.err;
}

TEST(HeadlessDriver, QuitEndsTheRun) {
    const ScriptRun r = RunScript("scene Table\nquit\nstate\n");
    EXPECT_EQ(r.status, 0);
    // The "state" after quit would have printed a line, so empty output proves it was not reached.
    EXPECT_TRUE(r.out.empty());
}

// Runs a shell command and returns its standard output. Errors are included only when the command
// itself ends in 2>&1. The status is whatever pclose reports, which is not a plain exit code, so
// callers compare it with zero and nothing else. It is -1 if the pipe could not be opened.
std::string Capture(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return out;
    }
    char buffer[4096];
    std::size_t n;
    // Reading goes on until nothing is left before the pipe is closed, since a program still
    // writing to a closed pipe would be killed and spoil the status. The buffer has no terminator,
    // hence the append by length.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    status = ::pclose(pipe);
    return out;
}

TEST(CommandLineOfTheProgram, HelpListsTheFlagsAndABadFlagIsRefusedClearly) {
    int status = 0;
    const std::string help = Capture(std::string(CAPSTAKE_BINARY) + " --help", status);
    EXPECT_EQ(status, 0);
    for (const char* flag :
         {"--seed", "--data-dir", "--scene", "--windowed", "--fullscreen", "--headless", "--script",
          "--check-content", "--version", "--larger-text", "--normal-text", "--render-icon"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
    // The flag is misspelt on purpose, and the message has to repeat it as typed.
    const std::string bad = Capture(std::string(CAPSTAKE_BINARY) + " --seeed 3 2>&1", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(bad.find("Unknown option \"--seeed\""), std::string::npos) << bad;
    const std::string badSeed = Capture(std::string(CAPSTAKE_BINARY) + " --seed -4 2>&1", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(badSeed.find("--seed takes a whole number"), std::string::npos) << badSeed;
    const std::string version = Capture(std::string(CAPSTAKE_BINARY) + " --version", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(version.rfind("capstake ", 0), 0u) << version;
    const std::string badIcon =
        Capture(std::string(CAPSTAKE_BINARY) + " --render-icon 9000 x.png 2>&1", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(badIcon.find("--render-icon takes a size from 16 to 1024"), std::string::npos)
        << badIcon;
}

// Flags that would make a run do nothing and report success are refused before it starts.
TEST(CommandLineOfTheProgram, AStepTooShortAFolderForAScriptAndAFileForTheDataAreRefused) {
    testing_support::TempFolder folder;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program looks at it.
    std::ofstream(folder.Path() / "plain") << "a file";
    const std::string headless = std::string(CAPSTAKE_BINARY) + " --headless ";
    // In the first and last case /dev/null serves as an empty script. Without a refusal the
    // program would have nothing to do and would end with success.
    const struct {
        std::string args;
        const char* message;
    } cases[] = {
        {"--step 1e-30 --script /dev/null", "--step takes seconds per frame from 0.0001 to 1"},
        {"--script " + folder.Str(), "is a folder, not a file"},
        {"--data-dir " + folder.Str() + "/plain --script /dev/null", "is not a folder"},
    };
    for (const auto& c : cases) {
        int status = 0;
        const std::string out = Capture(headless + c.args + " 2>&1", status);
        EXPECT_NE(status, 0) << c.args;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.args << "\n" << out;
    }
}

TEST(CommandLineOfTheProgram, TheIconIsDrawnAtTheSizeAskedAndABadFileIsReported) {
    testing_support::TempFolder folder;
    int status = 0;
    const std::string path = folder.Str() + "/icon.png";
    Capture(std::string(CAPSTAKE_BINARY) + " --render-icon 48 " + path, status);
    EXPECT_EQ(status, 0);
    std::ifstream png(path, std::ios::binary);
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then 4 each for width and height.
    char header[24] = {};
    png.read(header, sizeof header);
    // A file shorter than 24 bytes makes the read fail, so this catches a truncated picture as
    // well as a missing one.
    ASSERT_TRUE(png) << path;
    // The first byte of a PNG is not a letter, so the name starts at index 1.
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    // The IHDR chunk: width and height, big-endian.
    EXPECT_EQ(static_cast<unsigned char>(header[19]), 48u);
    // Indexes 19 and 23 are the lowest bytes of width and height, and 48 fits in one byte.
    EXPECT_EQ(static_cast<unsigned char>(header[23]), 48u);
    const std::string bad = Capture(
        std::string(CAPSTAKE_BINARY) + " --render-icon 48 " + folder.Str() + "/no/dir.png 2>&1",
        status);
    EXPECT_NE(status, 0);
    EXPECT_NE(bad.find("no/dir.png"), std::string::npos) << bad;
}

// Three runs share one data folder: the first sets larger text, the second has no text flag and
// must leave the setting alone, and the third turns it off.
TEST(CommandLineOfTheProgram, LargerTextIsKeptAsTheSetting) {
    testing_support::TempFolder folder;
    int status = 0;
    const std::string run = std::string(CAPSTAKE_BINARY) + " --headless --data-dir " +
                            folder.Str() + " --script /dev/null";
    Capture(run + " --larger-text", status);
    EXPECT_EQ(status, 0);
    {
        // The store lives only inside this block, so the check after the next run opens the file
        // again instead of using values already loaded.
        engine::PreferenceStore store(folder.Str() + "/preferences.json");
        EXPECT_TRUE(engine::DisplayPreferences::IsLargerText(store));
    }
    Capture(run, status);
    {
        engine::PreferenceStore store(folder.Str() + "/preferences.json");
        EXPECT_TRUE(engine::DisplayPreferences::IsLargerText(store));
    }
    Capture(run + " --normal-text", status);
    engine::PreferenceStore store(folder.Str() + "/preferences.json");
    EXPECT_FALSE(engine::DisplayPreferences::IsLargerText(store));
}

}  // namespace
