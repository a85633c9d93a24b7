#pragma once

#include "bake/sounds/Clip.h"
#include "bake/sounds/Line.h"

namespace vrombo::bake {

/// Changes all that a clip holds so far.
using Effect = void (*)(Clip&, Line&);

/// Null when there is none of that name.
Effect findEffect(std::string_view name);

} // namespace vrombo::bake
