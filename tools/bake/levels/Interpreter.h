#pragma once

#include "bake/Script.h"
#include "base/Value.h"

namespace vrombo::bake {

/// Runs the script of the level in `file`, with the pieces of `library` at hand, and gives the level record.
/// Throws a SourceError for a mistake in either.
Value buildLevel(const Script& library, const Script& level, const Path& file);

} // namespace vrombo::bake
