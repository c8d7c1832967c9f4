#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/random/SeededRandom.h"
#include "game/companies/CompanyTemplate.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentLoader.h"
#include "game/companies/Startup.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "scenes/SceneList.h"
#include "scenes/maingame/MainGameScene.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Companies age, exit and fail as turns go by, and exits wait in the notice queue that nobody
// reads here; a fresh game every few turns keeps the companies in play what the figure says.
constexpr int kTurnsPerGame = 10;
// Enough that the firm never runs dry, whatever running costs its hundreds of investments bring.
constexpr float kBottomlessCash = 1.0e15f;
constexpr int kMaxDealFrames = 600;

const game::ContentLibrary& Library() {
    static game::ContentReport report;
    static const game::ContentLibrary library =
        game::ContentLoader::LoadFolder(CAPSTAKE_CONTENT_DIR, report);
    return library;
}

// The main game with `companies` companies in play, half held by the firm and half in the
// rejected pile, each made from the company template and a pitch record and moved into place
// by the game's own operations, as a dealt pitch is: bought with Startup::Invest, turned down
// with Startup::RejectPitch.
class TurnWorld {
public:
    explicit TurnWorld(int companies) : companies_(companies) { NewGame(); }

    void NewGame() {
        runtime_ = std::make_unique<engine::Runtime>(std::make_unique<engine::SeededRandom>(1), "");
        scenes::RegisterScenes(*runtime_, Library());
        runtime_->LoadScene(scenes::MainGameScene::kName);
        runtime_->ApplyPendingLoad();
        engine::Scene& scene = runtime_->CurrentScene();
        logic_ = scene.Find<game::GameLogic>();
        portfolio_ = scene.Find<game::Portfolio>();
        Frames(1);
        portfolio_->portfolioCash = kBottomlessCash;
        DealNextHand();
        turns_ = 0;
        TopUp();
    }

    // Brings the trading companies held and in the pile back to the count asked for.
    void TopUp() {
        int held = 0;
        for (const game::Startup* s : portfolio_->HeldStartups()) {
            held += s->exit == game::Startup::exitTrading ? 1 : 0;
        }
        int piled = 0;
        for (const auto& handle : logic_->rejectedPitches) {
            const engine::Entity* e = handle.Get();
            const game::Startup* s = e != nullptr ? e->GetComponent<game::Startup>() : nullptr;
            piled += s != nullptr && s->exit == game::Startup::exitTrading ? 1 : 0;
        }
        const int wantHeld = companies_ / 2;
        const int wantPiled = companies_ - wantHeld;
        std::vector<game::Startup*> toBuy = Spawn(wantHeld - held);
        std::vector<game::Startup*> toReject = Spawn(wantPiled - piled);
        // Set up before their first frame, as a company on a dealt card is.
        Frames(1);
        portfolio_->portfolioCash = kBottomlessCash;
        for (game::Startup* s : toBuy) {
            s->Invest(s->equityInRound, s->equityInRound * 100.0f * s->costPercent);
        }
        for (game::Startup* s : toReject) {
            s->RejectPitch();
        }
    }

    void Turn() {
        logic_->ProgressTurn();
        ++turns_;
    }

    // The clearing, the exit rolls, the notices due and the next row of pitches, card by card.
    void DealNextHand() {
        const std::size_t row = logic_->pitchCardPos.size();
        int frames = 0;
        while (frames < kMaxDealFrames && (logic_->cardsOnDeck.size() < row || frames < 2)) {
            runtime_->Frame(kStep);
            ++frames;
        }
    }

    bool IsGameStale() const { return turns_ >= kTurnsPerGame; }

private:
    std::vector<game::Startup*> Spawn(int count) {
        std::vector<game::Startup*> made;
        const auto& records = Library().Pitches();
        engine::Scene& scene = runtime_->CurrentScene();
        for (int i = 0; i < count; ++i) {
            engine::Entity* slot =
                logic_->pitchCardPos[static_cast<std::size_t>(i) % logic_->pitchCardPos.size()];
            engine::Entity& company = scene.Instantiate(logic_->objToSpawn, slot);
            auto* startup = company.GetComponent<game::Startup>();
            startup->companyData = records[nextRecord_++ % records.size()];
            made.push_back(startup);
        }
        return made;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime_->Frame(kStep);
        }
    }

    int companies_;
    int turns_ = 0;
    std::size_t nextRecord_ = 0;
    std::unique_ptr<engine::Runtime> runtime_;
    game::GameLogic* logic_ = nullptr;
    game::Portfolio* portfolio_ = nullptr;
};

void Prepare(benchmark::State& state, TurnWorld& world) {
    state.PauseTiming();
    if (world.IsGameStale()) {
        world.NewGame();
    } else {
        world.TopUp();
    }
    state.ResumeTiming();
}

void Report(benchmark::State& state) {
    const auto companies = static_cast<double>(state.range(0));
    state.SetComplexityN(state.range(0));
    state.counters["companies"] = companies;
    state.counters["perCompany"] = benchmark::Counter(
        companies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// GameLogic::ProgressTurn alone: the firm's turn with every held company's time, the rejected
// pile's time and the sectors' step. The routines it starts (exit rolls, the clearing, the deal)
// run untimed before the next turn.
void BM_TurnAdvance(benchmark::State& state) {
    TurnWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Prepare(state, world);
        world.Turn();
        state.PauseTiming();
        world.DealNextHand();
        state.ResumeTiming();
    }
    Report(state);
}
BENCHMARK(BM_TurnAdvance)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The whole turn as the player waits for it: ProgressTurn, then every frame until the next row
// of pitches lies on the table (the clearing, the exit rolls 0.1 s later, the notices due and
// the four cards dealt half a second apart: about 1.7 s of game time).
void BM_TurnToNextHand(benchmark::State& state) {
    TurnWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Prepare(state, world);
        world.Turn();
        world.DealNextHand();
    }
    Report(state);
}
BENCHMARK(BM_TurnToNextHand)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
