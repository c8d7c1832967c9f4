/*
 * Holds a sound's samples and derives its length, peak and hash from them on each call, relying on
 * the constructor to leave only whole stereo frames.
 */
#include "app/sound/Clip.h"

#include <cstdlib>
#include <utility>

namespace app {

Clip::Clip(std::vector<std::int16_t> samples) : samples(std::move(samples)) {
    // The parameter hides the member and has already been moved from, so this-> is needed to test
    // the stored samples.
    if (this->samples.size() % kChannels != 0) {
        this->samples.pop_back();
    }
}

bool Clip::IsEmpty() const {
    return samples.empty();
}

int Clip::FrameCount() const {
    return static_cast<int>(samples.size() / kChannels);
}

float Clip::Seconds() const {
    return static_cast<float>(FrameCount()) / kSampleRate;
}

const std::vector<std::int16_t>& Clip::Samples() const {
    return samples;
}

float Clip::Peak() const {
    int peak = 0;
    for (std::int16_t sample : samples) {
        // Widened to int first, so -32768 becomes 32768 and yields exactly 1.
        int level = std::abs(static_cast<int>(sample));
        if (level > peak) {
            peak = level;
        }
    }
    return static_cast<float>(peak) / 32768.0f;
}

std::uint64_t Clip::Hash() const {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::int16_t sample : samples) {
        auto bits = static_cast<std::uint16_t>(sample);
        for (int byte = 0; byte < 2; ++byte) {
            // Takes the low byte first by shifting, so the hash does not depend on the machine's
            // byte order.
            hash ^= (bits >> (8 * byte)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

}  // namespace app
