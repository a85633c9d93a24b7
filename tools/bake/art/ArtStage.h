#pragma once

#include "bake/Job.h"

namespace vrombo::bake {

/// One of the resolutions at which all the art is baked.
struct Resolution {
    std::string_view folder;
    double scale; ///< texture pixels for each logical pixel
};

inline constexpr Resolution RESOLUTIONS[] = {{"hd", 2}, {"sd", 1}};

/// Bakes "art/" to "app/sd/" and "app/hd/": pictures are drawn, ".atlas" folders packed, skeletons sampled and other
/// files copied. The rig gives "bike.geom".
std::vector<Job> planArt(const Path& content);

} // namespace vrombo::bake
