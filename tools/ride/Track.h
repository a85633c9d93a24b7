#pragma once

#include "base/Rect.h"

#include <filesystem>
#include <vector>

namespace vrombo::ride {

/// What a level's script says about a stretch of its track: what a player would take from the signs and the view.
struct Hint {
    enum class Kind { Speed, Halt, Lean, Flip, Loop, Restless };

    Kind kind;
    double from = 0; // px
    double to = 0;   // px
    double value = 0;

    bool covers(double x) const { return x >= from && x <= to; }
};

/// What the pilot and the checks know of a level beforehand.
struct Track {
    std::vector<Hint> hints;
    std::vector<double> checkpoints; ///< their x, from left to right
    std::vector<double> warnings;    ///< the x of the signs that warn
    double finish = 0;               ///< its x
    Rect world;                      ///< the bounds of the solid ground's surface
    std::vector<double> prizes;      ///< s, the three-star time first

    /// Throws an Error that names the file.
    static Track read(const std::filesystem::path& levelFile);

    /// The first hint of that kind that covers `x`, or null.
    const Hint* hintAt(Hint::Kind kind, double x) const;
};

} // namespace vrombo::ride
