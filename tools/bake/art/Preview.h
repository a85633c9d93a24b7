#pragma once

#include "bake/Job.h"
#include "bake/art/Bitmap.h"

namespace vrombo::bake {

/// A still picture as it is. For an animation or a folder, a contact sheet of all that is in it, with each picture's
/// name, bounds and pivot.
Bitmap drawPreview(const Path& source, double scale);

} // namespace vrombo::bake
