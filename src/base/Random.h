#pragma once

#include <cstdint>

namespace vrombo {

/// A small seedable generator (SplitMix64) that gives the same numbers on every platform.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed = 1) : state_(seed) {}

    constexpr std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// In [0, 1).
    constexpr double uniform() { return static_cast<double>(next() >> 11) * 0x1p-53; }

    /// In [low, high).
    constexpr double uniform(double low, double high) { return low + (high - low) * uniform(); }

    /// A whole number from 0 to `count` - 1.
    constexpr int below(int count) { return static_cast<int>(uniform() * count); }

private:
    std::uint64_t state_;
};

} // namespace vrombo
