#pragma once

namespace vrombo {

struct BuildReport;

/// The life of the race world from level to level, as the states around a race drive it.
namespace RaceWorld {

/// Builds the current level and then the bike; the race sets must be loaded. Throws when the bike cannot be built.
void build();

/// Empties the world, whether or not its build came to an end.
void release();

/// What was wrong with the level that was built last.
const BuildReport& lastBuildReport();

} // namespace RaceWorld
} // namespace vrombo
