#pragma once

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class ContentLibrary;
class GameLogic;
class RandomEventFlip;
class RandomEventManager;
class StoryController;
}  // namespace game

namespace scenes {

// What the main game scene gets from the events and the stories.
struct StoryEventsPieces {
    game::RandomEventManager* randomEventManager = nullptr;
    game::StoryController* storyController = nullptr;
    game::RandomEventFlip* randomEventFlip = nullptr;
    // The two choice labels beside the table, shared by events and stories.
    engine::Entity* choicePanel = nullptr;
};

// Registers the three side-card templates: "RandomEventCard" (a company event, with a front
// and a back the card flips between), "GlobalEventCard" (a market event with its picture) and
// "StoryCard" (the teller's portrait, name and words). Each is a world card with CardLogic, a
// hit area, a keyboard Focusable (first in Tab order: it is the hand in play), an Animator and
// its face's filler.
void RegisterStoryEventCardTemplates(engine::Scene& scene);

// Puts the event manager, the story teller and the card flip on the turn cycle's entity (that
// of `logic`, whose deal place new side cards start from), fills their
// pools from the library, makes the place where side cards rest and, under the screen canvas
// root `canvasRoot`, the panel of choice labels beside the table (sort order 5, hidden until a
// card asks for an answer). Registers the card templates. Call it while the scene is being
// built, before the construction closes, so that GameLogic finds the managers when it is
// created.
StoryEventsPieces BuildStoryEventsPieces(engine::Scene& scene, game::GameLogic& logic,
                                         engine::Entity& canvasRoot,
                                         const game::ContentLibrary& library);

}  // namespace scenes
