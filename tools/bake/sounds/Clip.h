#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace vrombo::bake {

constexpr int SAMPLE_RATE = 44100; // frames/s

std::size_t toFrames(double seconds);
constexpr double toSeconds(std::size_t frames) {
    return static_cast<double>(frames) / SAMPLE_RATE;
}
double fromDecibels(double decibels);

/// A stereo sound in the making. One that loops is a ring: what runs past its end comes in again at its start.
struct Clip {
    Clip(std::size_t frames, bool isLoop)
        : sides{std::vector<float>(frames), std::vector<float>(frames)}, loops(isLoop) {}

    std::array<std::vector<float>, 2> sides; ///< left, right
    bool loops;

    std::size_t size() const { return sides[0].size(); }

    void add(std::size_t frame, double left, double right);
    void add(std::size_t frame, double both) { add(frame, both, both); }
    /// `pan` goes from -1, left, to 1.
    void mix(const Clip& other, std::size_t start, double pan);
    void scale(double gain);
    double peak() const;

    /// Replaces each sample by `filter(sample, frame)`, with a filter from `makeFilter(side)` for each side. In a loop
    /// the filter hears the end first, so that its ringing carries over into the start.
    template <typename MakeFilter>
    void process(MakeFilter makeFilter) {
        for (std::size_t side = 0; side < sides.size(); ++side) {
            std::vector<float>& samples = sides[side];
            auto filter = makeFilter(side);
            for (std::size_t i = size() - runUp(); i < size(); ++i)
                filter(samples[i], i);
            for (std::size_t i = 0; i < size(); ++i)
                samples[i] = static_cast<float>(filter(samples[i], i));
        }
    }

private:
    std::size_t runUp() const;
};

} // namespace vrombo::bake
