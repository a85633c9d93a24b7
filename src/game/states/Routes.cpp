/*
 * Picks the next screen from the zone, the race and the open worlds.
 */
#include "game/states/Routes.h"

#include "game/data/GameData.h"
#include "game/data/RacesData.h"

namespace vrombo {

std::string mapOfZone(int zoneId) {
    return zoneId == GameData::CYBER ? StateName::CYBER_LEVEL_MAP : StateName::LEVEL_MAP;
}

std::string routeAfter(int zoneId, int raceId, const std::set<int>& openWorlds, bool earnedCyberBike) {
    if (earnedCyberBike)
        return StateName::LEVEL_MAP;
    // The level after the finished one decides: both zones check it against their count, but only
    // outside the cyber zone must its world be open too.
    const int next = raceId + 1;
    const bool playable = zoneId == GameData::CYBER
                              ? next <= RacesData::MAP_CYBER_COUNT
                              : next <= RacesData::MAP_COUNT && openWorlds.contains(RacesData::worldOf(next));
    return playable ? StateName::PRE_RACE : mapOfZone(zoneId);
}

} // namespace vrombo
