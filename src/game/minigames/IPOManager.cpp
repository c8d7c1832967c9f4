/*
 * Takes one flotation from the table to a mini-game and back. PlayGame sets isPlaying and starts
 * PlayMiniGame, which draws a game, hides the table's widgets and moves the camera behind the
 * first transition screen. The game's result comes in through EndGame, which starts ReturnToTable
 * to scale companyValue, pass the multiplier on and bring the table back. EndGame does nothing
 * unless PlayGame ran before it, and gameIndex has to stay put in between, because ChosenGame
 * works the game out from it afresh at each call.
 */
#include "game/minigames/IPOManager.h"

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Label.h"
#include "game/events/NoticeManager.h"

namespace game {

namespace {

// Past the end gives null, which Show and MoveCamera accept, so a short list of screens or camera
// places skips a step.
engine::Entity* At(const std::vector<engine::Entity*>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

}  // namespace

void IPOManager::VisitFields(engine::FieldVisitor& v) {
    // Empty places are dropped here but still count in gameIndex: with games A, empty, B and
    // gameIndex 2, B is listed second.
    std::vector<engine::Entity*> games;
    for (engine::Entity* game : miniGames) {
        if (game) {
            games.push_back(game);
        }
    }
    v.Entities("miniGames", games);
    v.Field("gameIndex", gameIndex);
    v.Field("companyValue", companyValue);
    v.Field("isPlaying", isPlaying);
}

void IPOManager::OnCreate() {
    noticeManager = Require<NoticeManager>();
    Show(At(tranScreen, 0), false);
    Show(At(tranScreen, 1), false);
}

engine::Entity* IPOManager::ChosenGame() const {
    // A negative gameIndex becomes a huge size_t in the cast, so it fails the bounds check and
    // falls through to the first game present.
    if (engine::Entity* chosen = At(miniGames, static_cast<std::size_t>(gameIndex))) {
        return chosen;
    }
    for (engine::Entity* game : miniGames) {
        if (game) {
            return game;
        }
    }
    return nullptr;
}

engine::Routine IPOManager::PlayMiniGame(float value) {
    companyValue = value;
    gameIndex =
        miniGames.empty() ? 0 : GetScene().Random().Range(0, static_cast<int>(miniGames.size()));
    engine::Entity* game = ChosenGame();
    Show(At(tranScreen, 0), true);
    if (gameSelectedText && game) {
        gameSelectedText->text = game->Name() + "!";
    }
    Show(UICanvas, false);
    for (engine::Entity* screen : gameScreens) {
        Show(screen, false);
    }
    MoveCamera(1);
    co_await engine::WaitSeconds{introSeconds};
    if (!game) {
        // Nothing to play: the flotation goes at its pre-market value.
        EndGame(1.0f);
        co_return;
    }
    Show(game, true);
    co_await engine::WaitSeconds{introCoverSeconds};
    Show(At(tranScreen, 0), false);
}

void IPOManager::PlayGame(float value) {
    isPlaying = true;
    StartRoutine(PlayMiniGame(value));
}

void IPOManager::EndGame(float multiplier) {
    // A second report would price the next flotation in the queue with this game's result.
    if (!isPlaying) {
        return;
    }
    StartRoutine(ReturnToTable(multiplier));
    Show(ChosenGame(), false);
    isPlaying = false;
}

engine::Routine IPOManager::ReturnToTable(float multiplier) {
    Show(At(tranScreen, 1), true);
    Show(At(gameScreens, 0), true);
    companyValue *= multiplier;
    MoveCamera(0);
    Show(ChosenGame(), false);
    if (noticeManager) {
        // The notice manager gets the bare multiplier, not the product: a value of 10 with 0.5
        // leaves companyValue at 5 and passes on 0.5.
        noticeManager->FinishIPO(multiplier);
    }
    co_await engine::WaitSeconds{returnSeconds};
    Show(At(tranScreen, 1), false);
    Show(UICanvas, true);
}

void IPOManager::MoveCamera(std::size_t place) {
    engine::Entity* target = At(camPos, place);
    engine::Camera* camera = engine::PointerDispatcher::MainCamera(GetScene());
    if (target && camera) {
        camera->GetEntity().SetPosition(target->Position());
    }
}

void IPOManager::Show(engine::Entity* entity, bool show) {
    if (entity && entity->IsActiveSelf() != show) {
        entity->SetActive(show);
    }
}

}  // namespace game
