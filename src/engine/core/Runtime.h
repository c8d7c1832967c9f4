#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/MessageQueue.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"

namespace engine {

class Scene;
class RandomSource;
class AudioBackend;
class RecordingAudioBackend;
class TestServices;
class SaveStore;
class PreferenceStore;

// Builds a scene's entities: the scene list pairs each name with one of these.
using SceneBuilder = std::function<void(Scene& scene)>;

// What runs the game, in the window or headless: the scene list and the current scene, the
// clock, the input, the random source, the two stores, the audio backend and the services.
// Everything the game keeps across scene loads lives here.
class Runtime {
public:
    // dataFolder: where the two stores keep their files; empty keeps them in memory only.
    Runtime(std::unique_ptr<RandomSource> random, const std::string& dataFolder);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The scene list, in order: position 0 is where the game starts.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    const std::string& SceneName(int index) const;
    int SceneIndex(const std::string& name) const;
    // Asks for a scene; it is loaded when the current frame ends. False for an unknown scene.
    bool LoadScene(const std::string& name);
    bool LoadScene(int index);
    // Loads the scene asked for now (start-up, tests); returns false if none was asked for.
    bool ApplyPendingLoad();

    Scene& CurrentScene() { return *scene_; }

    // One frame: steps 1 to 6 of the frame order, then (after drawing) the end of the frame.
    void StepFrame(float dt);
    void FinishFrame();
    void Frame(float dt);

    // The game time at which the game next needs a frame if the player does nothing: the
    // current time (or earlier) while anything moves (input, a routine on the next frame, an
    // awake body, a scene waiting to load, a mover that asked), the time of the earliest timed
    // wait, or infinity when only the player can change what is shown.
    double NextFrameWanted();

    void Pause(bool paused);
    void Quit();
    bool IsQuitting() const { return isQuitting_; }

    FrameClock& Clock() { return clock_; }
    Input& GetInput() { return input_; }
    RandomSource& Random() { return *random_; }
    void SetRandom(std::unique_ptr<RandomSource> random);
    AudioBackend& Audio() { return *audio_; }
    // Uses another backend (not owned); nullptr goes back to the recording one.
    void SetAudio(AudioBackend* audio);
    RecordingAudioBackend& RecordedAudio() { return *recordingAudio_; }
    Services& GetServices() { return services_; }
    void SetServices(const Services& services) { services_ = services; }
    TestServices& DefaultServices() { return *testServices_; }
    SaveStore& Saves() { return *saves_; }
    PreferenceStore& Preferences() { return *preferences_; }
    // The stores' messages about damaged or unwritable files, in the order they happened.
    std::vector<std::string> StoreMessages() const;
    // Writes of the two store files so far, together.
    int StoreWriteCount() const;
    // Messages for the player: the stores' (posted as they happen, at start-up too) and any
    // other a part of the game posts. Scenes show them; a headless run prints them.
    MessageQueue& Messages() { return messages_; }
    // Whether a store failed to write at any moment of this run: a run that could not save
    // ends with a failing status.
    bool HasFailedToSave() const;
    // Writes the game as one checkpoint: every component writes its share of the save
    // (OnCheckpoint), then the save store is written once. Runs at the end of a frame in which
    // the game asked for one, when the app pauses or quits, and when the runtime ends.
    void Checkpoint();

private:
    void Load(int index);
    // Posts the stores' messages that have not been posted yet.
    void PostStoreMessages();

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneEntry> scenes_;
    int pendingScene_ = -1;
    FrameClock clock_;
    Input input_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<RecordingAudioBackend> recordingAudio_;
    AudioBackend* audio_;
    std::unique_ptr<TestServices> testServices_;
    Services services_;
    std::unique_ptr<SaveStore> saves_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<Scene> scene_;
    bool isQuitting_ = false;
    MessageQueue messages_;
    std::size_t postedSaveMessages_ = 0;
    std::size_t postedPreferenceMessages_ = 0;
};

}  // namespace engine
