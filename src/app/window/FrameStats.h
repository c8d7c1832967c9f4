#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// The window's frame times, kept for --frame-stats and printed when the game closes: how many
// frames were stepped and how many drawn, and the median, 99th percentile and worst of the two
// halves of a frame, the game's (step + working out the picture + drawing it) and the
// present's (handing the picture to the display, where vsync waits). Also the start-up: from
// the process starting to the first present.
class FrameStats {
public:
    // Seconds.
    void AddFrame(double stepAndDraw);
    void AddPresent(double present);
    // Called right after the first present; reads the process's start time.
    void MarkFirstPresent();
    void AddIdle(double seconds) { idleSeconds_ += seconds; }

    std::size_t Frames() const { return stepAndDraw_.size(); }
    std::size_t Presents() const { return present_.size(); }
    // Milliseconds from the process starting to the first present; negative when unknown.
    double StartupMilliseconds() const { return startupMilliseconds_; }

    // A few lines of text, each ending in a newline.
    std::string Report(double wallSeconds) const;

    // The value below which `fraction` of the samples lie (nearest rank); 0 for none.
    static double Percentile(std::vector<double> samples, double fraction);
    // Seconds since this process started, as the system counts it; negative when unknown.
    static double ProcessAge();

private:
    std::vector<double> stepAndDraw_;
    std::vector<double> present_;
    double idleSeconds_ = 0.0;
    double startupMilliseconds_ = -1.0;
};

}  // namespace app
