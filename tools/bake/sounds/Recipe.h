#pragma once

#include "bake/Job.h"
#include "bake/sounds/Clip.h"

namespace vrombo::bake {

/// The finished sound of a ".sound" file, as docs/content.md describes them. Throws a SourceError.
Clip renderRecipe(const Path& file, JobFiles& files);

} // namespace vrombo::bake
