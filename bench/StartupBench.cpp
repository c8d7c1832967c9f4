#include <benchmark/benchmark.h>

#include <memory>

#include "app/art/ArtLibrary.h"
#include "app/render/FontLibrary.h"
#include "app/render/OffscreenCanvas.h"
#include "app/sound/SoundLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/random/SeededRandom.h"
#include "engine/widgets/Button.h"
#include "scenes/showcase/ShowcaseScene.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

std::unique_ptr<engine::Runtime> ShowcaseRuntime() {
    auto runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::SeededRandom>(1), "");
    runtime->RegisterScene(scenes::ShowcaseScene::kName, scenes::ShowcaseScene::Build);
    runtime->LoadScene(scenes::ShowcaseScene::kName);
    runtime->ApplyPendingLoad();
    return runtime;
}

// What the player waits for between starting the game and seeing the table: the art, the
// sound effects, the fonts, the scene, and one frame stepped and drawn.
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        app::ArtLibrary art;
        app::SoundLibrary sounds;
        app::FontLibrary fonts;
        auto runtime = ShowcaseRuntime();
        app::OffscreenCanvas canvas(art, fonts, 1280, 720);
        runtime->StepFrame(kStep);
        canvas.Draw(runtime->CurrentScene());
        runtime->FinishFrame();
        benchmark::DoNotOptimize(canvas.PixelAt(640, 360));
    }
    state.SetLabel("art + sounds + fonts + scene + one drawn frame");
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The parts of it, so that a slow start can be pinned on one.
void BM_StartupArt(benchmark::State& state) {
    for (auto _ : state) {
        app::ArtLibrary art;
        benchmark::DoNotOptimize(art.Find("table/wood"));
    }
}
BENCHMARK(BM_StartupArt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupSounds(benchmark::State& state) {
    for (auto _ : state) {
        app::SoundLibrary sounds;
        benchmark::DoNotOptimize(sounds.Find("ui/click"));
    }
}
BENCHMARK(BM_StartupSounds)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupShowcaseScene(benchmark::State& state) {
    for (auto _ : state) {
        auto runtime = ShowcaseRuntime();
        runtime->Frame(kStep);
        benchmark::DoNotOptimize(runtime->CurrentScene().ComponentCount());
    }
}
BENCHMARK(BM_StartupShowcaseScene)->Unit(benchmark::kMillisecond);

// A frame of the running showcase: stepped (the ball in flight, a card being carried) and drawn
// at the default window size.
void BM_ShowcaseFrame(benchmark::State& state) {
    static app::ArtLibrary art;
    static app::FontLibrary fonts;
    auto runtime = ShowcaseRuntime();
    app::OffscreenCanvas canvas(art, fonts, 1280, 720);
    for (int i = 0; i < 60; ++i) {
        runtime->Frame(kStep);
    }
    runtime->CurrentScene().FindEntity("KickButton")->GetComponent<engine::Button>()->Press();
    for (auto _ : state) {
        runtime->StepFrame(kStep);
        canvas.Draw(runtime->CurrentScene());
        runtime->FinishFrame();
    }
    state.SetLabel("step + draw, 1280x720");
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond);

void BM_ShowcaseStepOnly(benchmark::State& state) {
    auto runtime = ShowcaseRuntime();
    for (auto _ : state) {
        runtime->Frame(kStep);
    }
}
BENCHMARK(BM_ShowcaseStepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
