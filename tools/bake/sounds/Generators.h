#pragma once

#include "bake/sounds/Clip.h"
#include "bake/sounds/Line.h"
#include "base/Random.h"

namespace vrombo::bake {

/// Fills a silent clip. How loud does not matter, as the recipe sets the level afterwards.
using Generator = void (*)(Clip&, Line&, Random&);

/// Null when there is none of that name.
Generator findGenerator(std::string_view name);

} // namespace vrombo::bake
