/*
 * Fills the race world for a level and empties it again, with the report of the last build kept
 * beyond the life of its builder.
 */
#include "game/states/RaceWorld.h"

#include "framework/utils/PoolUtil.h"
#include "game/data/CarsData.h"
#include "game/race/bike/CarBuilder.h"
#include "game/race/camera/CameraPaths.h"
#include "game/race/effects/CarExplodeObject.h"
#include "game/race/world/RaceBuilder.h"
#include "game/race/world/VekGameCore.h"

namespace vrombo::RaceWorld {

namespace {

constexpr int POOLED_EXPLOSIONS = 5;

BuildReport lastReport;

} // namespace

void build() {
    RaceBuilder level;
    level.start();
    // Saved before the bike is built, so the report is there even when createAllCars() throws.
    lastReport = level.report();
    CarBuilder().createAllCars();
    PoolUtil::setupPool<CarExplodeObject>(POOLED_EXPLOSIONS);
}

void release() {
    CarsData::cars.reset();
    PoolUtil::releasePool<CarExplodeObject>();
    CameraPaths::instance().clear();
    VekGameCore::instance().release();
}

const BuildReport& lastBuildReport() {
    return lastReport;
}

} // namespace vrombo::RaceWorld
