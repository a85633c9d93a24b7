#pragma once

#include "game/data/CarParams.h"
#include "game/data/LevelRecord.h"

#include <filesystem>
#include <string>

// Everything here throws an `Error` that names the file and what is wrong with it.

namespace vrombo {

/// Where a level lies within the application directory.
std::string levelPath(int zoneId, int raceId);

/// Reads a level in either of its forms, AMF3 or JSON text.
LevelRecord readLevelFile(const std::filesystem::path& file);

/// Reads a bike file. One that describes no rider is refused.
CarParams readBikeFile(const std::filesystem::path& file);

/// Fills `CarsData::params` from the application's bike file, unless that has been done.
void loadBikeParams();

/// Makes a level the current one: sets the selection of `GameData`, `RacesData::map` and, once per run, the bike's
/// params. Changes nothing when it throws.
void loadLevel(int zoneId, int raceId);

} // namespace vrombo
