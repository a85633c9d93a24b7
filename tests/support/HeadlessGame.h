#pragma once

#include "engine/app/HeadlessDevice.h"
#include "game/boot/Preloader.h"
#include "game/states/RaceState.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vrombo {

class BikeObject;
struct BuildReport;
struct LevelRecord;

/// The whole real game on the headless device, whose frames, touches, keys and screenshots it inherits. The game's
/// statics last as long as the process, so a process can hold one such game, once.
///
///     HeadlessGame game;
///     game.startRace(GameData::CAMPAIGN, 2);
///     game.pressKey(keys::UP);
///     game.runUntil([&] { return game.race().finished(); }, 60);
///     game.saveScreenshot("finish.png");
class HeadlessGame : public HeadlessDevice {
public:
    /// Shows the splash. An empty `appDir` means the baked one; without a `saveDir` nothing is kept.
    explicit HeadlessGame(DeviceOptions options = {});

    /// Runs until the menu takes touches. Does nothing once the game has booted.
    void bootToMenu();

    /// Goes from wherever the game is into a race of that level on that bike, which is unlocked for the purpose.
    /// Returns after the race's first frame. Throws if the level cannot be read.
    void startRace(int zoneId, int raceId, int skin = 1);
    /// The same for a level that has no file; its `id` is the level's number. Level 1 has a start delay of 2 s.
    void startRace(LevelRecord level, int zoneId = 0, int skin = 1);

    /// Boots, or releases the world of a race, as needed: any state may be started with release afterwards.
    void leaveRace();

    /// Runs frames until `done`, but no longer than `seconds` of game time, and tells whether it came true.
    bool runUntil(const std::function<bool()>& done, double seconds = 10);
    /// Runs until the state of that name is on show, with the curtain gone. Throws if that does not come about.
    void waitForState(std::string_view name);

    /// The name of the current screen state; empty before boot.
    std::string state() const;
    /// For `timer()`, `finished()` and `paused()`, which keep their values after the race. Throws before the first.
    const RaceState& race() const;
    /// Throws while no world is built.
    BikeObject& bike() const;
    /// What was wrong with the level that was built last.
    const BuildReport& buildReport() const;

    /// Holds or lets go the keys of throttle (1), brake (-1), back tilt (-1) and front tilt (1).
    void ride(int drive, int tilt = 0);

private:
    void enterRace(const std::function<void()>& selectLevel, int skin);

    Preloader game_;
};

} // namespace vrombo
