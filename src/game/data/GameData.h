#pragma once

namespace vrombo {

/// The level that the player has selected.
struct GameData {
    static constexpr int CAMPAIGN = 0;
    static constexpr int CYBER = 1;
    static constexpr int BURNING_BIKE_ID = 5;
    static constexpr int CYBER_BIKE_ID = 9;

    /// Number of the level within its zone, from 1; -1 while a map waits for a choice.
    static inline int raceId = 0;
    static inline int zoneID = CAMPAIGN;
};

} // namespace vrombo
