#pragma once

#include "bake/Job.h"

namespace vrombo::bake {

/// Copies a source as it is. One that looks like XML or JSON must be well formed: the game is not the place to find
/// out.
void copyChecked(JobFiles& files, const Path& source, const Path& target);

} // namespace vrombo::bake
