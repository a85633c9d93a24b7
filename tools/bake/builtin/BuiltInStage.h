#pragma once

#include "bake/Job.h"

namespace vrombo::bake {

/// Bakes what is compiled into the game. The build embeds every file that this stage writes to "builtin/".
std::vector<Job> planBuiltIn(const Path& content);

} // namespace vrombo::bake
