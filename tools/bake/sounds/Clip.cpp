/*
 * The arithmetic on stereo clips: adding single frames, mixing one clip into another, and scaling.
 * mix goes through add, so that one place decides whether sound past the end wraps around or is
 * dropped.
 */
#include "bake/sounds/Clip.h"

#include <cmath>

namespace vrombo::bake {
namespace {

constexpr double LONGEST_RINGING = 4; // s

} // namespace

std::size_t toFrames(double seconds) {
    // Rounds to the nearest frame and takes negative times as 0: half a second is 22050 frames.
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * SAMPLE_RATE));
}

double fromDecibels(double decibels) {
    // For amplitudes, not power: 20 dB is a factor of 10, and -6 dB about 0.5.
    return std::pow(10, decibels / 20);
}

void Clip::add(std::size_t frame, double left, double right) {
    if (frame >= size()) {
        if (!loops)
            return;
        // In a loop of 1000 frames, frame 1005 lands on frame 5.
        frame %= size();
    }
    sides[0][frame] += static_cast<float>(left);
    sides[1][frame] += static_cast<float>(right);
}

void Clip::mix(const Clip& other, std::size_t start, double pan) {
    // Keeps the power constant, as the squares of the two gains add up to 2. The middle leaves
    // both sides at 1, and hard right gives 0 and 1.41. A pan outside -1 to 1 would take the root
    // of a negative number.
    const double left = std::sqrt(1 - pan);
    const double right = std::sqrt(1 + pan);
    for (std::size_t i = 0; i < other.size(); ++i)
        add(start + i, left * other.sides[0][i], right * other.sides[1][i]);
}

void Clip::scale(double gain) {
    for (std::vector<float>& side : sides)
        for (float& sample : side)
            sample *= static_cast<float>(gain);
}

double Clip::peak() const {
    float peak = 0;
    for (const std::vector<float>& side : sides)
        for (const float sample : side)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

std::size_t Clip::runUp() const {
    // A loop shorter than this is heard once in full before process writes to it.
    return loops ? std::min(size(), toFrames(LONGEST_RINGING)) : 0;
}

} // namespace vrombo::bake
