/*
 * Checks the bounds and repeatability of the seeded random source, and the queue of the scripted
 * one, which hands out prepared values before making its own.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/random/ScriptedRandom.h"
#include "engine/random/SeededRandom.h"

namespace {

TEST(Random, IntegerRangesExcludeTheTopAndFloatRangesIncludeBothEnds) {
    engine::SeededRandom r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(8, 15);
        ASSERT_GE(v, 8);
        ASSERT_LT(v, 15);
        seen.insert(v);
        const int both = r.RangeInclusive(0, 4);
        ASSERT_GE(both, 0);
        ASSERT_LE(both, 4);
        const float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The seven values are 8 to 14. Over 2000 draws a missing one is practically ruled out, and
    // the fixed seed keeps the outcome the same on each run.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(r.Range(5, 5), 5) << "an empty range yields its lower end";
    // A range whose top lies below its bottom is treated like an empty one.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    engine::SeededRandom a(9);
    engine::SeededRandom b(9);
    engine::SeededRandom c(10);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int va = a.Range(0, 1000);
        EXPECT_EQ(va, b.Range(0, 1000));
        // The third source draws in every round, even once a difference is found, so all three
        // stay at the same position.
        differs |= va != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, TheScriptedSourceReturnsItsQueueThenFallsBack) {
    engine::ScriptedRandom r;
    r.QueueInt(3);
    r.QueueFloat(0.25f);
    r.QueueInt(99);  // outside the asked range: clamped and counted
    EXPECT_EQ(r.Range(0, 5), 3);
    EXPECT_EQ(r.Range(0.0f, 1.0f), 0.25f);
    // The top is excluded, so 99 is clamped to 4 and not to 5.
    EXPECT_EQ(r.Range(0, 5), 4);
    EXPECT_EQ(r.Mismatches(), 1);
    EXPECT_EQ(r.Pending(), 0u);
    const int v = r.Range(10, 20);
    EXPECT_GE(v, 10);
    EXPECT_LT(v, 20);
    EXPECT_EQ(r.FallbackDraws(), 1);
    // Three scripted draws and one fallback draw are logged.
    EXPECT_EQ(r.Log().size(), 4u);
}

}  // namespace
