#pragma once

#include "bake/Job.h"

namespace vrombo::bake {

/// Copies "data/" to "app/data/", drawing the pictures that it finds there.
std::vector<Job> planData(const Path& content);

} // namespace vrombo::bake
