#pragma once

#include <memory>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/random/ScriptedRandom.h"
#include "support/TempFolder.h"

namespace testing_support {

// A real runtime without a window: a scripted random source, a fixed frame step and, when
// asked for, a temporary data folder for the stores.
class TestWorld {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit TestWorld(bool withDataFolder = false) {
        auto random = std::make_unique<engine::ScriptedRandom>(7);
        random_ = random.get();
        if (withDataFolder) {
            folder_.emplace();
        }
        runtime_ = std::make_unique<engine::Runtime>(std::move(random),
                                                     folder_ ? folder_->Str() : std::string());
    }

    engine::Runtime& Runtime() { return *runtime_; }
    engine::Scene& Scene() { return runtime_->CurrentScene(); }
    engine::ScriptedRandom& Random() { return *random_; }
    const TempFolder& Folder() const { return *folder_; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime_->Frame(kStep);
        }
    }

private:
    std::optional<TempFolder> folder_;
    engine::ScriptedRandom* random_ = nullptr;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
