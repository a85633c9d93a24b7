#pragma once

#include <optional>
#include <span>
#include <vector>

namespace vrombo {

enum class MarkerState { Locked, Next, Finished };

/// What a level map shows of the player's way through its zone.
struct MapProgress {
    std::vector<MarkerState> markers; ///< By 0-based level index.
    int next = 0;                     ///< The first level without a result; 0 when every level has one.
};

/// `results` holds the stored stars of each level of the zone, and nothing for a level that was never finished.
MapProgress mapProgress(std::span<const std::optional<int>> results);

} // namespace vrombo
