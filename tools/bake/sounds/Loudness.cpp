/*
 * Measures how loud a clip sounds, scales it to a wanted level and holds down its peaks. The
 * measure is the highest mean power in a sliding window of 0.2 s, taken from a filtered copy. The
 * limiter works out one gain per frame for both sides and smooths these gains in both directions
 * before it applies them.
 */
#include "bake/sounds/Loudness.h"

#include "bake/sounds/Filters.h"
#include "base/Error.h"

namespace vrombo::bake {
namespace {

constexpr double WINDOW = 0.2;       // s
constexpr double BASS_CUT = 70;      // Hz
constexpr double TREBLE_FROM = 1500; // Hz
constexpr double TREBLE_LIFT = 0.6;
constexpr double SILENCE = 1e-7;

constexpr float LIMITER_ATTACK = 1 / (0.004f * SAMPLE_RATE); // gain per frame
constexpr float LIMITER_RELEASE = 1 / (0.08f * SAMPLE_RATE); // gain per frame

double loudness(Clip clip) {
    clip.process([](std::size_t) {
        return [bass = Resonator(BASS_CUT, 0.5), treble = Resonator(TREBLE_FROM, 0.5)](double in, std::size_t) mutable {
            const double cut = bass(in).high;
            const Resonator::Bands bands = treble(cut);
            return cut + TREBLE_LIFT * (bands.high + bands.band / 2);
        };
    });
    const auto power = [&](std::size_t i) {
        return (std::pow(double{clip.sides[0][i]}, 2) + std::pow(double{clip.sides[1][i]}, 2)) / 2;
    };
    const std::size_t window = toFrames(WINDOW);
    double sum = 0;
    double most = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        sum += power(i) - (i >= window ? power(i - window) : 0);
        most = std::max(most, sum);
    }
    // A clip shorter than the window is still divided by the whole of it, so 0.1 s of steady sound
    // counts 3 dB lower than 0.2 s.
    return std::sqrt(most / static_cast<double>(window));
}

/// Lowers the gains until they rise by no more than `step` from one to the next.
void slowRises(std::vector<float>& gains, float step, bool loops) {
    float last = 1;
    // The second lap of a loop starts from the last gain of the first, so that a ramp also runs
    // across the seam.
    for (int lap = 0; lap < (loops ? 2 : 1); ++lap)
        for (float& gain : gains)
            last = gain = std::min(gain, last + step);
}

} // namespace

void setLevel(Clip& clip, double decibels) {
    const double now = loudness(clip);
    // Written this way round so that NaN fails too.
    if (!(now > SILENCE))
        throw Error("this makes no sound");
    clip.scale(fromDecibels(decibels) / now);
}

void limit(Clip& clip, double ceiling) {
    std::vector<float> gains(clip.size());
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double peak = std::max(std::abs(clip.sides[0][i]), std::abs(clip.sides[1][i]));
        gains[i] = static_cast<float>(ceiling / std::max(peak, ceiling));
    }
    // Seen backwards, the fall ahead of a peak is a rise, so one function makes both slopes. A
    // gain of 0.5 is approached over 2 ms and left over 40 ms.
    std::ranges::reverse(gains);
    slowRises(gains, LIMITER_ATTACK, clip.loops);
    std::ranges::reverse(gains);
    slowRises(gains, LIMITER_RELEASE, clip.loops);
    clip.process([&](std::size_t) { return [&](double in, std::size_t frame) { return in * gains[frame]; }; });
}

} // namespace vrombo::bake
