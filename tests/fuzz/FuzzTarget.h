#pragma once

#include "base/Bytes.h"

#include <array>
#include <memory>
#include <string_view>

namespace vrombo {

/// A reader of untrusted bytes, together with the code that uses what it has read.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Sound inputs to start from.
    virtual std::vector<Bytes> seeds() const = 0;
    /// Returns whether the reader has taken the input or refused it. Whatever this throws is a fault.
    virtual bool run(ByteView input) = 0;
};

inline constexpr std::array<std::string_view, 4> FUZZ_TARGETS{"amf3", "level", "store", "houseAds"};

/// A target may hold the game, so a process can make one, once. Throws for a name that is not in `FUZZ_TARGETS`.
std::unique_ptr<FuzzTarget> makeFuzzTarget(std::string_view name);

std::unique_ptr<FuzzTarget> makeLevelTarget();

inline Bytes toBytes(std::string_view text) {
    return {asBytes(text).begin(), asBytes(text).end()};
}

} // namespace vrombo
