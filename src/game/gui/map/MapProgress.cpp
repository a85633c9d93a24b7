/*
 * Sorts the levels of a zone into finished, next and locked in one pass.
 */
#include "game/gui/map/MapProgress.h"

namespace vrombo {

// Results of 3, none, 0, none give Finished, Next, Finished, Locked, with next at 2: even 0 stars
// count as finished.
MapProgress mapProgress(std::span<const std::optional<int>> results) {
    MapProgress progress;
    for (const std::optional<int>& result : results) {
        if (result) {
            progress.markers.push_back(MarkerState::Finished);
        } else if (progress.next == 0) {
            progress.markers.push_back(MarkerState::Next);
            progress.next = static_cast<int>(progress.markers.size());
        } else {
            progress.markers.push_back(MarkerState::Locked);
        }
    }
    return progress;
}

} // namespace vrombo
