/*
 * Gathers durations in seconds and turns them into a text report in milliseconds. Samples stay in
 * the order they came, because the report sets the first one apart from the rest. Percentiles are
 * worked out only when the report is made, so adding a sample is just an append.
 */
#include "app/window/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#if defined(__linux__)
#include <time.h>
#include <unistd.h>
#endif

namespace app {

namespace {

std::string Milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000.0);
    return text;
}

std::string Line(const char* what, const std::vector<double>& samples) {
    if (samples.empty()) {
        return std::string(what) + ": none\n";
    }
    const double worst = *std::max_element(samples.begin(), samples.end());
    // The first frame builds what the game needs once (textures, texts); it is reported apart.
    const double worstLater =
        samples.size() > 1 ? *std::max_element(samples.begin() + 1, samples.end()) : 0.0;
    // Both percentiles include the first sample: 90, 5 and 7 ms give p50 7.00, p99 90.00, worst
    // 90.00 and 7.00 after the first. A single sample gives 0.00 there.
    return std::string(what) + ": p50 " + Milliseconds(FrameStats::Percentile(samples, 0.50)) +
           ", p99 " + Milliseconds(FrameStats::Percentile(samples, 0.99)) + ", worst " +
           Milliseconds(worst) + " (after the first: " + Milliseconds(worstLater) + ")\n";
}

}  // namespace

void FrameStats::AddFrame(double stepAndDraw) {
    stepAndDraw_.push_back(stepAndDraw);
}

void FrameStats::AddPresent(double present) {
    present_.push_back(present);
}

void FrameStats::MarkFirstPresent() {
    // Only the first successful reading is kept; while the age is unknown the value stays
    // negative, and the next call tries again.
    if (startupMilliseconds_ < 0.0) {
        const double age = ProcessAge();
        startupMilliseconds_ = age < 0.0 ? -1.0 : age * 1000.0;
    }
}

double FrameStats::Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) {
        return 0.0;
    }
    // The rank counts from 1 and the index from 0. For 10 samples, 0.50 gives rank 5 and index 4,
    // and 0.99 gives ceil(9.9) = 10 and index 9, the largest. Fraction 0 is raised to rank 1, the
    // smallest.
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * samples.size());
    const std::size_t index =
        std::min(samples.size() - 1, static_cast<std::size_t>(std::max(rank, 1.0)) - 1);
    // This reorders the samples, so they are taken by value and the caller's list keeps its order.
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index),
                     samples.end());
    return samples[index];
}

double FrameStats::ProcessAge() {
#if defined(__linux__)
    // Field 22 of /proc/self/stat is the start time in clock ticks since boot; the command
    // name before it is in parentheses and may hold spaces.
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) {
        return -1.0;
    }
    // Skipping the parenthesis and the space after it lands on field 3, where the count below
    // starts.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i == 22) {
            startTicks = std::stoull(field);
        }
    }
    timespec now{};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (startTicks == 0 || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1.0;
    }
    // With 100 ticks per second, a start at tick 5000 is 50 s after boot; at 52.5 s the age is 2.5
    // s.
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 -
           static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
#else
    return -1.0;
#endif
}

std::string FrameStats::Report(double wallSeconds) const {
    char head[160];
    std::snprintf(head, sizeof head,
                  "frames: %zu stepped, %zu drawn in %.1f s; asleep waiting for the player "
                  "%.1f s\n",
                  stepAndDraw_.size(), present_.size(), wallSeconds, idleSeconds_);
    std::string out = head;
    out += Line("step + draw", stepAndDraw_);
    out += Line("present", present_);
    if (startupMilliseconds_ >= 0.0) {
        char line[80];
        std::snprintf(line, sizeof line, "start-up to the first present: %.0f ms\n",
                      startupMilliseconds_);
        out += line;
    }
    return out;
}

}  // namespace app
