#pragma once

#include "bake/Job.h"

namespace vrombo::bake {

/// Copies "data/" to "app/data/", drawing the pictures that it finds there.
std::vector<Job> planData(const Path& content);

/// Copies "house-ads/" to "house-ads/" beside the application directory in the same way: the sample ads that
/// scripts/house-ads.sh serves. The game itself never reads them.
std::vector<Job> planHouseAds(const Path& content);

} // namespace vrombo::bake
