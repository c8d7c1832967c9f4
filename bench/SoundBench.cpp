/*
 * Times the making of the game's sounds: the effects, single music tracks, and the library when
 * music is asked for.
 */
#include <benchmark/benchmark.h>

#include "app/sound/MusicComposer.h"
#include "app/sound/SoundLibrary.h"

namespace {

// What the game pays at start-up: every effect.
void BM_SoundLibraryEffects(benchmark::State& state) {
    for (auto _ : state) {
        app::SoundLibrary library;
        benchmark::DoNotOptimize(library.Find("card/deal"));
    }
}
BENCHMARK(BM_SoundLibraryEffects)->Unit(benchmark::kMillisecond);

void BM_MusicTrack(benchmark::State& state) {
    const app::TrackPlan plan = app::MusicComposer::PlanFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        app::Clip clip = app::MusicComposer(plan).Compose();
        benchmark::DoNotOptimize(clip.Samples().data());
    }
}
// DenseRange includes its upper bound, hence the - 1: the arguments are the track indices from 0
// to the last.
BENCHMARK(BM_MusicTrack)
    ->DenseRange(0, app::MusicComposer::TrackCount() - 1)
    ->Unit(benchmark::kMillisecond);

// Everything, as when the music starts: the effects and then every track.
void BM_SoundLibraryWithMusic(benchmark::State& state) {
    for (auto _ : state) {
        app::SoundLibrary library;
        // Only the name asked for differs from the effects run, so the gap between the two times
        // is what asking for music adds.
        benchmark::DoNotOptimize(library.Find("music/0"));
    }
}
BENCHMARK(BM_SoundLibraryWithMusic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
