#pragma once

#include "bake/Job.h"

namespace vrombo::bake {

/// Bakes a ".skeleton" source to "skeleton.xml", "texture.png" and "texture.xml" in `targetFolder`. The source is a
/// template that lists the bones as they stand at `time`; it is sampled through the animation to make the keys.
void bakeSkeleton(JobFiles& files, const Path& source, const Path& targetFolder, double scale);

} // namespace vrombo::bake
