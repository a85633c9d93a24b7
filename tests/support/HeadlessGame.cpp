/*
 * Drives the game from code by starting its states directly and stepping frames until the wanted
 * one is on show. The two startRace() overloads differ just in how they select a level;
 * enterRace() does the rest, after leaveRace() has booted the game or taken it out of a race. The
 * game itself is reached through statics, and GameManager::game may be null before boot, which
 * state() and race() allow for.
 */
#include "support/HeadlessGame.h"

#include "base/Error.h"
#include "framework/gamecore/GameManager.h"
#include "game/data/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/LevelFiles.h"
#include "game/data/RacesData.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/world/VekGameCore.h"
#include "game/sounds/Sounds.h"
#include "game/states/RaceWorld.h"
#include "game/states/Routes.h"
#include "support/Paths.h"

namespace vrombo {

namespace {

DeviceOptions withAppDir(DeviceOptions options) {
    if (options.appDir.empty())
        options.appDir = bakedAppDir();
    return options;
}

} // namespace

HeadlessGame::HeadlessGame(DeviceOptions options) : HeadlessDevice(withAppDir(std::move(options))) {}

void HeadlessGame::bootToMenu() {
    if (state().empty() || state() == StateName::BOOT)
        waitForState(StateName::MENU);
}

void HeadlessGame::startRace(int zoneId, int raceId, int skin) {
    enterRace([=] { loadLevel(zoneId, raceId); }, skin);
}

void HeadlessGame::startRace(LevelRecord level, int zoneId, int skin) {
    // Capturing by reference works because enterRace() calls this before it returns.
    const auto selectLevel = [&] {
        loadBikeParams();
        GameData::zoneID = zoneId;
        // The id has to be read before the record is moved away in the next statement.
        GameData::raceId = level.id;
        RacesData::setMap(std::make_shared<const LevelRecord>(std::move(level)));
    };
    enterRace(selectLevel, skin);
}

void HeadlessGame::enterRace(const std::function<void()>& selectLevel, int skin) {
    // Has to precede the selection: leaving a race resets RacesData::data, which must not happen
    // once the new level is chosen.
    leaveRace();
    selectLevel();
    Inventory& inventory = Inventory::instance();
    if (!inventory.isSkinAvailable(skin))
        inventory.unlockSkin(skin);
    inventory.saveCurrentSkin(skin);

    Sounds::instance().menuClear();
    GameManager::game->states.start(StateName::PRE_RACE, true);
    // Without this step a race that starts at once would be returned before its first frame,
    // unlike one that is waited for below.
    if (state() == StateName::RACE)
        step(); // a race that had to wait for a load has run its first frame by the time that is seen
    if (!runUntil([this] { return state() == StateName::RACE; }))
        throw Error("the race did not start; the game is in \"{}\"", state());
    SmallPreloader::instance().removeFromParent();
}

void HeadlessGame::leaveRace() {
    bootToMenu();
    StateManager& states = GameManager::game->states;
    // The two blocks are not alternatives. A race is first sent to POST_RACE, and the second block
    // then takes it on to the map in the same call; a game already in POST_RACE enters there.
    if (state() == StateName::RACE) {
        VekGameCore::instance().nextState = StateName::LEVEL_MAP;
        states.start(StateName::POST_RACE);
    }
    if (state() == StateName::POST_RACE) {
        RacesData::data.reset();
        states.start(StateName::LEVEL_MAP);
    }
}

bool HeadlessGame::runUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame, so one that already holds costs none. It is asked
    // once more after the loop and should therefore give the same answer when repeated.
    for (int frame = 0; frame < seconds * FRAME_RATE && !done(); ++frame)
        step();
    return done();
}

void HeadlessGame::waitForState(std::string_view name) {
    // A state can be current while the preloader still covers it, so both are checked.
    if (!runUntil([&] { return state() == name && !SmallPreloader::instance().parent(); }))
        throw Error("\"{}\" did not come on show; the game is in \"{}\"", name, state());
}

std::string HeadlessGame::state() const {
    return GameManager::game ? GameManager::game->states.currentState() : "";
}

const RaceState& HeadlessGame::race() const {
    const IState* race = GameManager::game ? GameManager::game->states.find(StateName::RACE) : nullptr;
    if (!race)
        throw Error("there has been no race yet");
    return dynamic_cast<const RaceState&>(*race);
}

BikeObject& HeadlessGame::bike() const {
    CarObject* car = VekGameCore::instance().car;
    if (!car)
        throw Error("no world is built");
    return dynamic_cast<BikeObject&>(*car);
}

const BuildReport& HeadlessGame::buildReport() const {
    return RaceWorld::lastBuildReport();
}

void HeadlessGame::ride(int drive, int tilt) {
    // Keys that are not wanted are released, so each call replaces the last: ride(1, -1) holds UP
    // and LEFT and lets go of DOWN and RIGHT, and ride(0) lets go of all four.
    const auto hold = [this](unsigned key, bool held) { held ? pressKey(key) : releaseKey(key); };
    hold(keys::UP, drive > 0);
    hold(keys::DOWN, drive < 0);
    hold(keys::LEFT, tilt < 0);
    hold(keys::RIGHT, tilt > 0);
}

} // namespace vrombo
