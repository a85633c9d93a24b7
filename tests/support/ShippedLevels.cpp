/*
 * Probes the baked directory for each possible level number of the two zones and keeps those that
 * have a file, in zone and race order.
 */
#include "support/ShippedLevels.h"

#include "game/data/GameData.h"
#include "game/data/LevelFiles.h"
#include "game/data/RacesData.h"
#include "support/Paths.h"

namespace vrombo {

namespace {

std::vector<ShippedLevel> findLevels() {
    std::vector<ShippedLevel> levels;
    for (const int zoneId : {GameData::CAMPAIGN, GameData::CYBER}) {
        for (int raceId = 1; raceId <= RacesData::MAP_COUNT; ++raceId) {
            const std::filesystem::path file = levelPath(zoneId, raceId);
            // Gaps in the numbering are skipped.
            if (exists(bakedAppDir() / file))
                levels.push_back({zoneId, raceId, readLevelFile(bakedAppDir() / file).settings.theme, file});
        }
    }
    return levels;
}

} // namespace

const std::vector<ShippedLevel>& shippedLevels() {
    // Level files are parsed once per process, on the first call.
    static const std::vector<ShippedLevel> levels = findLevels();
    return levels;
}

} // namespace vrombo
