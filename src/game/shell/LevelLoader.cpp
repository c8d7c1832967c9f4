/*
 * Asks the runtime for scenes: Splash on a timer, Next and Yep within the call, and LoadScene
 * after animTime. Next, LoadScene and Yep share isLoading_ and ignore a request once it is set.
 * OnStart reads levelIndex and firstGame, which decide where Next goes.
 */
#include "game/shell/LevelLoader.h"

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "game/persistence/StoreAccess.h"

namespace game {

void LevelLoader::VisitFields(engine::FieldVisitor& v) {
    v.Field("levelIndex", levelIndex);
    v.Field("waitTime", waitTime);
    v.Field("animTime", animTime);
    v.Field("firstGame", firstGame);
    v.Field("isLoading", isLoading_);
    if (v.IsDump()) {
        bool isNoticeShown = areYouSureNotice && areYouSureNotice->IsActiveSelf();
        v.Field("areYouSureNotice", isNoticeShown);
    }
}

void LevelLoader::OnStart() {
    GetEntity().SetActive(true);
    // Set before Splash is started, which compares it with splashIndex.
    levelIndex = GetScene().BuildIndex();
    StartRoutine(Splash());
    if (areYouSureNotice) {
        areYouSureNotice->SetActive(false);
    }
    firstGame = StoreAccess::Read(GetScene().Preferences(), keys::FirstGame);
    if (sceneAnim) {
        sceneAnim->Play(openState);
    }
}

engine::Routine LevelLoader::Splash() {
    if (levelIndex != splashIndex) {
        co_await engine::NextFrame{};
        co_return;
    }
    co_await engine::WaitSeconds{waitTime};
    Trigger();
    // With the default times the opening screen is requested after 4.5 seconds: 3 for the splash,
    // 1 for the transition and 0.5 on top.
    co_await engine::WaitSeconds{animTime + 0.5f};
    isLoading_ = true;
    GetScene().GetRuntime().LoadScene(openingIndex);
}

void LevelLoader::Trigger() {
    if (sceneAnim) {
        sceneAnim->SetTrigger(loadTrigger);
    }
}

void LevelLoader::Next() {
    if (isLoading_) {
        return;
    }
    Trigger();
    isLoading_ = true;
    engine::Runtime& runtime = GetScene().GetRuntime();
    // On the opening screen 1 leads to the menu and 0 to the story. Any other value falls through
    // to the last branch, from place 1 to place 2.
    if (levelIndex == openingIndex && firstGame == 1) {
        runtime.LoadScene(menuScene);
    } else if (levelIndex == openingIndex && firstGame == 0) {
        runtime.LoadScene(casinoScene);
        // The new player's route is taken now, whether or not the story is watched to the end.
        StoreAccess::Write(GetScene().Preferences(), keys::FirstGame, 1);
    } else {
        runtime.LoadScene(levelIndex + 1);
    }
}

void LevelLoader::LoadScene(const std::string& sceneIndex) {
    if (isLoading_) {
        return;
    }
    isLoading_ = true;
    StartRoutine(LoadBehindTransition(sceneIndex));
}

// Takes the name by value: the routine goes on after its caller has returned, when a reference
// could be left dangling.
engine::Routine LevelLoader::LoadBehindTransition(std::string sceneName) {
    Trigger();
    co_await engine::WaitSeconds{animTime};
    GetScene().GetRuntime().LoadScene(sceneName);
}

void LevelLoader::SendMeSomewhere() {
    if (areYouSureNotice) {
        areYouSureNotice->SetActive(true);
    }
}

void LevelLoader::Nope() {
    if (areYouSureNotice) {
        areYouSureNotice->SetActive(false);
    }
}

void LevelLoader::Yep(const std::string& sceneIndex) {
    // Comes before the check, so the dialog closes even when a load is already under way.
    Nope();
    if (isLoading_) {
        return;
    }
    isLoading_ = true;
    GetScene().GetRuntime().LoadScene(sceneIndex);
}

}  // namespace game
