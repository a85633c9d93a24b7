#pragma once

#include "bake/Job.h"

namespace vrombo::bake {

/// One job for each script in `content`/levels/campaign and `content`/levels/cyber.
std::vector<Job> planLevels(const Path& content);

} // namespace vrombo::bake
