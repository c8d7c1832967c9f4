#pragma once

namespace engine {
class Scene;
class Entity;
}  // namespace engine

namespace scenes {

class ShowcaseController;

// "Showcase": every kind of widget, card gesture, physics body and motion the game uses, laid
// out as the game's own UI kit. Developers check the renderer and the keyboard scheme here,
// and the screenshot tool photographs it.
class ShowcaseScene {
public:
    static constexpr const char* kName = "Showcase";

    static void Build(engine::Scene& scene);

private:
    static void BuildWorld(engine::Scene& scene, ShowcaseController& controller);
    static void BuildNavigation(engine::Scene& scene, engine::Entity& ui);
    static void BuildHeader(engine::Scene& scene, engine::Entity& ui,
                            ShowcaseController& controller);
    static void BuildPitchPanel(engine::Scene& scene, engine::Entity& ui,
                                ShowcaseController& controller);
    static void BuildTableControls(engine::Scene& scene, engine::Entity& ui,
                                   ShowcaseController& controller);
    static void BuildPortfolioPanel(engine::Scene& scene, engine::Entity& ui);
    static void BuildNoticesPanel(engine::Scene& scene, ShowcaseController& controller);
};

}  // namespace scenes
