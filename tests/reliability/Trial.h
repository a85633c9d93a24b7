#pragma once

#include <cstdint>
#include <cstdlib>

// The tests of this folder are trials of endurance. Each runs short unless VROMBO_FULL is set, and takes its random
// numbers from VROMBO_SEED.

namespace vrombo {

inline bool atFullLength() {
    return std::getenv("VROMBO_FULL") != nullptr;
}

inline int trialLength(int brief, int full) {
    return atFullLength() ? full : brief;
}

inline std::uint64_t trialSeed() {
    const char* seed = std::getenv("VROMBO_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 1;
}

} // namespace vrombo
