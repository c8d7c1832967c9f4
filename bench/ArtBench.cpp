/*
 * Times the making of the app's art, first as a whole library and then artist by artist. Every
 * iteration starts from nothing, and since the result is a local of the loop body, its destruction
 * is timed too.
 */
#include <benchmark/benchmark.h>

#include "app/art/ArtLibrary.h"
#include "app/art/CardArtist.h"
#include "app/art/GameArtist.h"
#include "app/art/IconArtist.h"
#include "app/art/PictureArtist.h"
#include "app/art/PortraitArtist.h"
#include "app/art/UiArtist.h"

namespace {

// What the game pays at start-up for every picture it shows.
void BM_ArtLibrary(benchmark::State& state) {
    for (auto _ : state) {
        app::ArtLibrary library;
        benchmark::DoNotOptimize(library.Find("card/back/0"));
    }
}
BENCHMARK(BM_ArtLibrary)->Unit(benchmark::kMillisecond);

// The same, one artist at a time, to see where the time goes.
template <std::vector<app::ArtPiece> (*Draw)()>
void BM_Artist(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<app::ArtPiece> pieces = Draw();
        benchmark::DoNotOptimize(pieces.data());
    }
}
// The draw function is a template argument, so each artist gets its own instantiation of the loop;
// Name gives it a short name in the report, which is also what a benchmark filter matches.
BENCHMARK(BM_Artist<app::CardArtist::DrawAll>)->Name("BM_Cards")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Artist<app::PortraitArtist::DrawAll>)
    ->Name("BM_Portraits")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Artist<app::IconArtist::DrawAll>)->Name("BM_Icons")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Artist<app::PictureArtist::DrawAll>)
    ->Name("BM_Pictures")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Artist<app::UiArtist::DrawAll>)->Name("BM_Ui")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Artist<app::GameArtist::DrawAll>)->Name("BM_Game")->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
