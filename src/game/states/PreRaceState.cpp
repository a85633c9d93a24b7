/*
 * Takes a race from whatever is already in place to a running world. The level is read if no map
 * is set; then the assets and sounds are loaded, or skipped when they are ready, and
 * prepareWorld() builds or restarts the world and starts the race state. A failure to read, load
 * or build ends in giveUp().
 */
#include "game/states/PreRaceState.h"

#include "base/Error.h"
#include "base/Log.h"
#include "framework/gamecore/StateManager.h"
#include "game/data/GameData.h"
#include "game/data/LevelFiles.h"
#include "game/data/RacesData.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/race/world/VekGameCore.h"
#include "game/race/world/VekGameView.h"
#include "game/services/GAManager.h"
#include "game/sounds/Sounds.h"
#include "game/states/MapState.h"
#include "game/states/RaceWorld.h"
#include "game/states/Routes.h"

namespace vrombo {

void PreRaceState::start() {
    BaseState::start();
    GAManager::instance().trackWithLabel("Level Play", "Attempted", fmt::format("Level {}", GameData::raceId));
    try {
        if (!RacesData::map())
            loadLevel(GameData::zoneID, GameData::raceId);
    } catch (const Error& error) {
        giveUp(error.what());
        return;
    }

    if (RacesData::data.assetsReady)
        prepareWorld();
    else
        loadAssets();
}

void PreRaceState::loadAssets() {
    loader_.failed.add(running(), [this](const std::string& reason) { giveUp(reason); });
    loader_.complete.add(running(), [this] {
        // Set before the sounds load, so it speaks for the race assets alone; prepareWorld() still
        // waits for the sounds.
        RacesData::data.assetsReady = true;
        Sounds::instance().loadIngameSfx(running(), [this] { prepareWorld(); });
    });
    loader_.start();
}

void PreRaceState::prepareWorld() {
    try {
        // On a restart PostRaceState has kept the world standing, so it is rewound and not built a
        // second time.
        if (RacesData::data.restarted)
            VekGameCore::instance().restart();
        else
            RaceWorld::build();
        VekGameCore::instance().start(); // the physics may refuse the level's gravity
    } catch (const Error& error) {
        // The error may come from the middle of the build, so a half-filled world is emptied
        // before the map appears.
        RaceWorld::release();
        giveUp(error.what());
        return;
    }
    startRace();
}

void PreRaceState::startRace() {
    Sounds::instance().playGameTrack();
    RacesData::data.camera = &VekGameCore::instance().view().raceCamera;
    states().start(StateName::RACE, true);
    SmallPreloader::instance().hide();
}

void PreRaceState::giveUp(std::string_view reason) {
    logError("PreRaceState::giveUp>>{}", reason);
    // With no map set, the next attempt reads the level again.
    RacesData::setMap(nullptr);
    const std::string map = mapOfZone(GameData::zoneID);
    states().start(map, true);
    dynamic_cast<MapState&>(*states().find(map)).reportLoadFailure();
}

} // namespace vrombo
