#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Entity;
}  // namespace engine

namespace game {

// Owns every change of scene: the splash screen's own step to the opening screen, the opening
// screen's routing (a new player to the casino story once, everyone else to the title menu), a
// named load behind the transition, and the "are you sure?" dialog before leaving a scene.
// Scenes are named, or addressed by their place in the list: 0 is the splash, 1 the opening.
class LevelLoader : public engine::Component {
public:
    static constexpr const char* menuScene = "Menu";
    static constexpr const char* gameScene = "MainGame";
    static constexpr const char* casinoScene = "CutsceneCasino";
    static constexpr int splashIndex = 0;
    static constexpr int openingIndex = 1;
    static constexpr const char* loadTrigger = "LoadScene";
    // Played before the first frame: the overlay uncovers the new scene.
    static constexpr const char* openState = "SceneOpen";

    int levelIndex = 0;
    // Seconds the splash stays, and the length of the transition.
    float waitTime = 3.0f;
    float animTime = 1.0f;
    // The preference "FirstGame" as it was before the first frame: 0 until a new player has
    // been sent to the casino story.
    int firstGame = 0;
    engine::Animator* sceneAnim = nullptr;
    engine::Entity* areYouSureNotice = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    // Loads the named scene after the transition; later requests while one is under way are
    // ignored, so a double press loads once.
    void LoadScene(const std::string& sceneIndex);
    // The opening screen's control: routes a new player to the casino story, and everyone
    // else to the title menu. From any other scene, the next scene of the list.
    void Next();
    void SendMeSomewhere();
    void Nope();
    // Leaves for the named scene at once, without the transition.
    void Yep(const std::string& sceneIndex);
    bool IsLoading() const { return isLoading_; }

protected:
    void OnStart() override;

private:
    engine::Routine Splash();
    engine::Routine LoadBehindTransition(std::string sceneName);
    void Trigger();

    bool isLoading_ = false;
};

}  // namespace game
