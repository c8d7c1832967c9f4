/*
 * Plays a plan's games on threads that draw game indexes from one atomic counter. Run loads the
 * content once just to check it, sizes the results, then works alongside its helper threads until
 * the indexes run out. Each game writes only its own slot, so the results need no lock and their
 * order does not depend on timing.
 */
#include "app/sim/BalanceLab.h"

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

#include "engine/physics/PhysicsWorld.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentReport.h"

namespace app {

bool BalanceLab::Run(const LabPlan& plan, std::vector<LabResult>& results, std::string& error) {
    {
        game::ContentReport report;
        game::ContentLoader::LoadFolder(plan.contentFolder, report);
        if (report.HasErrors()) {
            std::ostringstream text;
            report.Print(text);
            error = "the content in " + plan.contentFolder + " has errors:\n" + text.str();
            return false;
        }
    }
    engine::PhysicsWorld::PrepareForThreads();
    const std::size_t perStrategy = static_cast<std::size_t>(std::max(0, plan.games));
    const std::size_t total = perStrategy * plan.strategies.size();
    results.assign(total, LabResult{});
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        game::ContentReport report;
        const game::ContentLibrary library =
            game::ContentLoader::LoadFolder(plan.contentFolder, report);
        for (std::size_t i = next++; i < total; i = next++) {
            // With 100 games per strategy and firstSeed 1, index 250 is strategy 2 on seed 51.
            // Strategies therefore meet the same seeds and can be compared.
            const scenes::BotStrategy strategy = plan.strategies[i / perStrategy];
            const std::uint64_t seed = plan.firstSeed + i % perStrategy;
            results[i] = LabGame::Play(library, seed, strategy, plan.game);
        }
    };
    // No more threads than games; the calling thread counts as one.
    const int threads =
        std::clamp(plan.threads, 1, static_cast<int>(std::max<std::size_t>(1, total)));
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& worker : workers) {
        worker.join();
    }
    return true;
}

}  // namespace app
