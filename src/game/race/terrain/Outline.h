#pragma once

#include "base/Vec2.h"

#include <vector>

namespace vrombo {

class Params;

/// The points of a terrain record, with its rotation already applied.
struct Outline {
    Vec2 origin;
    /// Relative to `origin`.
    std::vector<Vec2> vertices;

    /// An open line. Throws unless it has a length.
    static Outline readPath(const Params& params);
    /// A closed one. Throws unless it has an area.
    static Outline readPolygon(const Params& params);

    /// The same points, measured from another origin.
    Outline seenFrom(Vec2 newOrigin) const;
};

} // namespace vrombo
