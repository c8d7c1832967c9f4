#pragma once

#include <cstdint>
#include <vector>

namespace app {

// A finished sound: interleaved stereo 16-bit samples at the one rate the whole game uses, so the
// mixer can play it straight from memory without converting.
class Clip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    Clip() = default;
    // `samples` is interleaved left, right; an odd count loses its last sample.
    explicit Clip(std::vector<std::int16_t> samples);

    bool IsEmpty() const;
    int FrameCount() const;
    float Seconds() const;
    const std::vector<std::int16_t>& Samples() const;
    // Loudest sample as a fraction of full scale, 0..1.
    float Peak() const;
    // FNV-1a over the samples: equal clips have equal hashes on every run.
    std::uint64_t Hash() const;

private:
    std::vector<std::int16_t> samples;
};

}  // namespace app
