#pragma once

#include "bake/Job.h"

namespace vrombo::bake {

/// Every stage of the baker. A new one gets a folder here, a line in Stages.cpp and one in CMakeLists.txt.
std::vector<Stage> allStages();

} // namespace vrombo::bake
