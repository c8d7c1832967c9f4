/*
 * Checks the percentile rule, and that the report counts stepped and drawn frames separately and
 * gives the worst time with and without the first frame.
 */
#include "app/window/FrameStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FrameStatsTest, PercentilesAreNearestRankAndTheFirstFrameIsReportedApart) {
    std::vector<double> hundred;
    for (int i = 1; i <= 100; ++i) {
        // Times of 1 to 100 ms make each rank readable: the 0.99 percentile of 100 values is the
        // 99th, 0.099 seconds.
        hundred.push_back(i / 1000.0);
    }
    EXPECT_DOUBLE_EQ(app::FrameStats::Percentile(hundred, 0.50), 0.050);
    EXPECT_DOUBLE_EQ(app::FrameStats::Percentile(hundred, 0.99), 0.099);
    EXPECT_DOUBLE_EQ(app::FrameStats::Percentile(hundred, 1.0), 0.100);
    EXPECT_DOUBLE_EQ(app::FrameStats::Percentile({0.004}, 0.99), 0.004);
    // With no samples the result is zero.
    EXPECT_DOUBLE_EQ(app::FrameStats::Percentile({}, 0.5), 0.0);

    app::FrameStats stats;
    stats.AddFrame(0.200);  // the first frame makes its textures
    stats.AddFrame(0.002);
    stats.AddFrame(0.003);
    stats.AddPresent(0.001);
    const std::string report = stats.Report(1.0);
    EXPECT_NE(report.find("frames: 3 stepped, 1 drawn"), std::string::npos) << report;
    EXPECT_NE(report.find("worst 200.00 ms (after the first: 3.00 ms)"), std::string::npos)
        << report;
    EXPECT_GT(app::FrameStats::ProcessAge(), 0.0);
}

}  // namespace
