#pragma once

#include <string>
#include <vector>

namespace app {

// Draws the balance lab's charts into a picture of its own and writes it as a PNG: either one
// histogram panel per series over a shared range, or one panel of bands (a thick middle line
// between two thin ones) on a scale of powers of ten. Text is drawn in the game's typeface when
// one is installed; without one the charts are written without their words.
class PlotWriter {
public:
    PlotWriter(std::string title, std::string xLabel, std::string yLabel);

    void AddHistogram(const std::string& name, std::vector<float> values);
    void AddBand(const std::string& name, std::vector<float> low, std::vector<float> middle,
                 std::vector<float> high);

    // False with the error when the picture cannot be made or written.
    bool SavePng(const std::string& path, std::string& error) const;

    static constexpr int kWidth = 1600;
    static constexpr int kHeight = 1000;
    static constexpr int kBins = 40;

private:
    struct Series {
        std::string name;
        std::vector<float> values;
        std::vector<float> low, middle, high;
    };
    std::string title_;
    std::string xLabel_;
    std::string yLabel_;
    std::vector<Series> series_;
    bool isBands_ = false;
};

}  // namespace app
