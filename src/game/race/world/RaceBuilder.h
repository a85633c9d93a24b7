#pragma once

#include "base/Signal.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace vrombo {

struct ObjectRecord;

/// What was wrong with a level. The game plays it regardless; tools and tests want it clean.
struct BuildReport {
    /// Records that could not be built, as in "layer 2, record 7 (ToggleE): ...".
    std::vector<std::string> skipped;
    /// Hinges, motors and movers that found no body, as in "layer 2, record 9 (PivotJointE)".
    std::vector<std::string> unattached;
    /// Class names that no rule knows, which the game passes over in silence.
    std::set<std::string> unknownClasses;
    /// Texture keys that the level asked for and no race set holds.
    std::set<std::string> missingPictures;

    /// All of the above, one line each; empty for a sound level.
    std::vector<std::string> problems() const;
};

/// Turns the current level record into the objects of the race world, in one pass.
class RaceBuilder {
public:
    /// Dispatched before `start` returns.
    Signal<RaceBuilder&> complete;

    /// Builds `RacesData::map()` into the empty world. The race sets of its theme must be loaded.
    void start();

    /// Removes every listener of `complete`.
    void dispose();

    const BuildReport& report() const { return report_; }

private:
    void build(const ObjectRecord& record, std::size_t layer, std::size_t index);

    BuildReport report_;
};

} // namespace vrombo
