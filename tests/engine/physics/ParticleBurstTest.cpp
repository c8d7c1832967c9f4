/*
 * Checks how a burst of particles is thrown, moves, fades and ends, and which requests it refuses.
 * Runs with equal seeds are compared at different frame counts, so the particles as thrown serve
 * as the reference for where they should be later. The refusal test works on a single component
 * and finishes with the cap on live particles.
 */
#include "engine/physics/ParticleBurst.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/random/SeededRandom.h"

namespace engine {
namespace {

// Throws 12 sparks from (1, 2) at speeds of 1 to 3 with a life of 0.5 seconds, then plays the
// given number of frames. The particles are returned by value because the component dies with the
// local runtime.
std::vector<ParticleBurst::Particle> Burst(std::uint64_t seed, int frames) {
    Runtime runtime(std::make_unique<SeededRandom>(seed), "");
    auto& burst = runtime.CurrentScene().CreateEntity("Sparks").AddComponent<ParticleBurst>();
    burst.Emit(12, {1.0f, 2.0f}, 1.0f, 3.0f, 0.5f, Colour::Rgb(255, 200, 0), "spark");
    for (int i = 0; i < frames; ++i) {
        runtime.Frame(1.0f / 60.0f);
    }
    return burst.Particles();
}

TEST(ParticleBurstTest, SparksFlyFadeAndExpireTheSameWayForTheSameSeed) {
    // With no frames played, this shows the sparks exactly as thrown.
    const auto thrown = Burst(1, 0);
    ASSERT_EQ(thrown.size(), 12u);
    EXPECT_EQ(thrown.front().sprite, "spark");
    EXPECT_EQ(thrown.front().position, (Vec2{1.0f, 2.0f}));

    // 15 frames are 0.25 seconds, half of the 0.5 second life, hence the alpha of 0.5 below.
    const auto halfway = Burst(1, 15);
    ASSERT_EQ(halfway.size(), 12u);
    // Comparing by index works because the same seed throws the same sparks in the same order and
    // none has expired yet.
    for (std::size_t i = 0; i < halfway.size(); ++i) {
        const float speed = thrown[i].velocity.Length();
        EXPECT_GE(speed, 1.0f);
        EXPECT_LE(speed, 3.0f);
        EXPECT_NEAR(halfway[i].colour.a, 0.5f, 0.01f);
        // Gravity pulls every spark down from where its speed alone would take it.
        const Vec2 straight = Vec2{1.0f, 2.0f} + thrown[i].velocity * 0.25f;
        EXPECT_NEAR(halfway[i].position.x, straight.x, 1e-4f);
        EXPECT_LT(halfway[i].position.y, straight.y - 0.2f);
    }
    const auto again = Burst(1, 15);
    for (std::size_t i = 0; i < halfway.size(); ++i) {
        EXPECT_EQ(again[i].position, halfway[i].position);
    }
    EXPECT_NE(Burst(2, 15).front().position, halfway.front().position);

    // The life ends after 30 frames, and one more keeps rounding in the summed time from deciding
    // the result.
    EXPECT_TRUE(Burst(1, 31).empty());
}

TEST(ParticleBurstTest, UnusableBurstsThrowNothing) {
    Runtime runtime(std::make_unique<SeededRandom>(1), "");
    auto& burst = runtime.CurrentScene().CreateEntity("Sparks").AddComponent<ParticleBurst>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The four refused calls have, in turn, a negative count, no lifetime, a NaN position and a
    // NaN top speed.
    burst.Emit(-3, {0, 0}, 1.0f, 2.0f, 1.0f, Colour{});
    burst.Emit(5, {0, 0}, 1.0f, 2.0f, 0.0f, Colour{});
    burst.Emit(5, {nan, 0}, 1.0f, 2.0f, 1.0f, Colour{});
    burst.Emit(5, {0, 0}, 1.0f, nan, 1.0f, Colour{});
    EXPECT_FALSE(burst.IsPlaying());

    burst.maxParticles = 8;
    burst.Emit(5, {0, 0}, 1.0f, 2.0f, 1.0f, Colour{});
    burst.Emit(5, {0, 0}, 1.0f, 2.0f, 1.0f, Colour{});
    // Two bursts of 5 would make 10, but the cap holds them at 8. Which particles give way is not
    // checked here.
    EXPECT_EQ(burst.Particles().size(), 8u);
}

}  // namespace
}  // namespace engine
