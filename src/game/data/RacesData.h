#pragma once

#include "game/data/LevelRecord.h"

#include <array>
#include <memory>

namespace vrombo {

class RaceCamera;

/// The race in progress.
struct RaceData {
    /// The race sets and sounds are loaded and the world is built.
    bool assetsReady = false;
    /// The next race replays the level in the world already built.
    bool restarted = false;
    double gravityY = 1400; // px/s^2
    /// The finish time, cut down to hundredths.
    double timer = 0; // s
    /// Set while a race runs.
    RaceCamera* camera = nullptr;
    /// Stars, or gears in the cyber zone, of the finished run.
    int stars = 0;
    /// The finished run was the level's first result or a new best time.
    bool improved = false;

    /// Makes the next race load and build afresh.
    void reset() { assetsReady = restarted = false; }
};

class RacesData {
public:
    static constexpr int MAP_COUNT = 75;
    static constexpr int MAP_CYBER_COUNT = 10;
    /// Campaign levels per world.
    static constexpr int WORLD_LEN = 15;
    /// The star total that opens each campaign world.
    static constexpr std::array<int, 5> WORLD_COST{0, 35, 80, 125, 170};

    static inline RaceData data;

    /// Where the camera aims and the background scrolls to: the player's bike, or the rider's head after a crash.
    static inline double TARGET_X = 0;
    static inline double TARGET_Y = 0;

    /// The campaign world, from 0, of a level numbered from 1.
    static constexpr int worldOf(int raceId) { return (raceId - 1) / WORLD_LEN; }

    /// The current level, or null.
    static const std::shared_ptr<const LevelRecord>& map() { return map_; }

    /// Any other record than the current one, null included, resets `data`.
    static void setMap(std::shared_ptr<const LevelRecord> record) {
        if (record != map_) {
            data.reset();
            map_ = std::move(record);
        }
    }

    /// The theme of the current level, which must be set.
    static int theme() { return map_->settings.theme; }

private:
    static inline std::shared_ptr<const LevelRecord> map_;
};

} // namespace vrombo
