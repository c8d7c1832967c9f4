/*
 * Drives the game frame by frame and decides when scenes change and when the stores are written.
 * StepFrame moves the clock on and takes the scene through its steps; FinishFrame ends the frame,
 * writes a checkpoint if one is due and swaps scenes. A scene change is only noted in
 * pendingScene_ until ApplyPendingLoad carries it out. Checkpoint lets the scene's components
 * write before it flushes the stores.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/random/RandomSource.h"
#include "engine/services/TestServices.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveStore.h"

namespace engine {

Runtime::Runtime(std::unique_ptr<RandomSource> random, const std::string& dataFolder)
    : random_(std::move(random)),
      recordingAudio_(std::make_unique<RecordingAudioBackend>()),
      audio_(recordingAudio_.get()),
      testServices_(std::make_unique<TestServices>()),
      services_(testServices_->services),
      saves_(std::make_unique<SaveStore>(dataFolder.empty() ? "" : dataFolder + "/save.json")),
      preferences_(std::make_unique<PreferenceStore>(
          dataFolder.empty() ? "" : dataFolder + "/preferences.json")) {
    // Made in the body rather than the initialiser list, so that the scene gets a runtime whose
    // members all exist, messages_ included, which is declared after scene_.
    scene_ = std::make_unique<Scene>(*this);
    PostStoreMessages();
}

Runtime::~Runtime() {
    Checkpoint();
    // Explicit, because members are destroyed in reverse order and messages_ would go before
    // scene_; this way destruction callbacks still find the whole runtime.
    scene_.reset();
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_.push_back({name, std::move(builder)});
}

const std::string& Runtime::SceneName(int index) const {
    static const std::string kNone;
    return index >= 0 && index < SceneCount() ? scenes_[static_cast<std::size_t>(index)].name
                                              : kNone;
}

int Runtime::SceneIndex(const std::string& name) const {
    for (int i = 0; i < SceneCount(); ++i) {
        if (scenes_[static_cast<std::size_t>(i)].name == name) {
            return i;
        }
    }
    return -1;
}

bool Runtime::LoadScene(const std::string& name) {
    return LoadScene(SceneIndex(name));
}

bool Runtime::LoadScene(int index) {
    if (index < 0 || index >= SceneCount()) {
        std::fprintf(stderr, "There is no scene at position %d of the scene list.\n", index);
        return false;
    }
    pendingScene_ = index;
    return true;
}

bool Runtime::ApplyPendingLoad() {
    if (pendingScene_ < 0) {
        return false;
    }
    const int index = pendingScene_;
    // Cleared before the load, so that a LoadScene call made while the new scene is being built
    // stays pending instead of being wiped.
    pendingScene_ = -1;
    Load(index);
    return true;
}

void Runtime::Load(int index) {
    scene_->Unload();
    const SceneEntry& entry = scenes_[static_cast<std::size_t>(index)];
    // Set between unload and build: the old scene's destruction callbacks still read the old name,
    // the new scene's creation callbacks the new one.
    scene_->SetIdentity(entry.name, index);
    scene_->BeginConstruction();
    entry.builder(*scene_);
    scene_->EndConstruction();
}

void Runtime::StepFrame(float dt) {
    clock_.Advance(dt);
    scene_->ClearFrameRequests();
    input_.BeginFrame();
    scene_->Pointer().Dispatch(*scene_);
    scene_->Update();
    scene_->ResumeRoutines();
    scene_->LateUpdate();
    scene_->StepPhysics(dt);
    scene_->TearDownDestroyed();
    if (services_.adverts) {
        services_.adverts->Update(dt);
    }
}

// End-of-frame routines may destroy entities, hence a second teardown. The checkpoint comes before
// the load so that the outgoing scene still writes its share.
void Runtime::FinishFrame() {
    scene_->ResumeEndOfFrame();
    scene_->TearDownDestroyed();
    if (saves_->IsCheckpointDue()) {
        Checkpoint();
    }
    PostStoreMessages();
    ApplyPendingLoad();
}

void Runtime::Frame(float dt) {
    StepFrame(dt);
    FinishFrame();
}

double Runtime::NextFrameWanted() {
    const double now = clock_.Time();
    if (input_.IsActive() || pendingScene_ >= 0 || scene_->HasAwakeBodies()) {
        return now;
    }
    // With a request for 12.5 and a routine due at 11 the answer is 11; with neither, both are
    // infinity and so is the result.
    return std::min(scene_->RequestedFrameTime(), scene_->Routines().NextWake());
}

void Runtime::Pause(bool paused) {
    scene_->SendAppPause(paused);
    Checkpoint();
}

void Runtime::Quit() {
    if (isQuitting_) {
        return;
    }
    isQuitting_ = true;
    scene_->SendAppQuit();
    Checkpoint();
}

void Runtime::SetRandom(std::unique_ptr<RandomSource> random) {
    random_ = std::move(random);
}

void Runtime::SetAudio(AudioBackend* audio) {
    audio_ = audio ? audio : recordingAudio_.get();
}

std::vector<std::string> Runtime::StoreMessages() const {
    std::vector<std::string> out = saves_->Messages();
    const auto& prefs = preferences_->Messages();
    out.insert(out.end(), prefs.begin(), prefs.end());
    return out;
}

void Runtime::Checkpoint() {
    if (scene_) {
        scene_->SendCheckpoint();
    }
    saves_->Flush();
    preferences_->Flush();
    PostStoreMessages();
}

bool Runtime::HasFailedToSave() const {
    return saves_->HasFailedToWrite() || preferences_->HasFailedToWrite();
}

void Runtime::PostStoreMessages() {
    const auto post = [this](const std::vector<std::string>& from, std::size_t& posted) {
        // Posts only what lies past the counter: with three messages and posted at 1, entries 1
        // and 2 go out and posted becomes 3. This relies on the stores' lists only growing.
        for (; posted < from.size(); ++posted) {
            messages_.Post(from[posted]);
        }
    };
    post(saves_->Messages(), postedSaveMessages_);
    post(preferences_->Messages(), postedPreferenceMessages_);
}

int Runtime::StoreWriteCount() const {
    return saves_->WriteCount() + preferences_->WriteCount();
}

}  // namespace engine
