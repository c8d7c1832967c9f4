#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/random/SeededRandom.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentLoader.h"
#include "scenes/SceneList.h"
#include "scenes/maingame/BotPlayer.h"
#include "scenes/maingame/MainGameScene.h"

namespace testing_support {

// The main game as the program runs it headless: the game's own content, a seeded random
// source, the scene list, and the stores in memory or in a data folder.
class MainGameWorld {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit MainGameWorld(std::uint64_t seed, const std::string& dataFolder = "") {
        library_ = std::make_unique<game::ContentLibrary>(
            game::ContentLoader::LoadFolder(CAPSTAKE_CONTENT_DIR, report_));
        runtime_ = std::make_unique<engine::Runtime>(std::make_unique<engine::SeededRandom>(seed),
                                                     dataFolder);
        scenes::RegisterScenes(*runtime_, *library_);
    }

    void LoadMainGame() {
        runtime_->LoadScene(scenes::MainGameScene::kName);
        runtime_->ApplyPendingLoad();
    }

    scenes::BotPlayer& JoinBot() { return scenes::BotPlayer::Join(Scene()); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime_->Frame(kStep);
        }
    }

    // Steps until the bot is done or maxFrames have run; the frames run.
    long long PlayOut(const scenes::BotPlayer& bot, long long maxFrames) {
        long long frames = 0;
        while (!bot.IsDone() && frames < maxFrames) {
            runtime_->Frame(kStep);
            ++frames;
        }
        return frames;
    }

    engine::Runtime& Runtime() { return *runtime_; }
    engine::Scene& Scene() { return runtime_->CurrentScene(); }
    const game::ContentReport& Report() const { return report_; }

private:
    game::ContentReport report_;
    std::unique_ptr<game::ContentLibrary> library_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
