#pragma once

#include "engine/app/HeadlessDevice.h"
#include "game/data/LevelRecord.h"
#include "game/race/world/RaceBuilder.h"
#include "game/race/world/VekGameCore.h"

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vrombo {

class BikeObject;

/// A record from the JSON members of its params: `record("BarrelE", R"("x": 900, "y": -40)")`.
ObjectRecord record(std::string className, std::string_view members);

/// A record whose "vertices" are those points of the world, and whose origin is the first of them.
ObjectRecord record(std::string className, const std::vector<Vec2>& points, std::string_view members);

/// Solid, drawn ground through those points.
ObjectRecord ground(const std::vector<Vec2>& points);

ObjectRecord startAt(Vec2 position);

/// A level of one layer.
LevelRecord levelOf(std::vector<ObjectRecord> records, int theme = 0, double gravityY = 1400);

/// The race world alone on the headless device: the real assets, builder, physics, bike and camera, with no screens
/// and no GUI. It sets the game's statics, so a process can hold one, once.
///
///     RaceFixture race;
///     race.build(levelOf({ground({{0, 0}, {5000, 0}}), startAt({300, -40})}));
///     race.ride(1);
///     race.runUntil([&] { return race.bike().x > 2000; });
///     race.saveScreenshot("ride.png");
class RaceFixture : public HeadlessDevice {
public:
    /// An empty `appDir` means the baked one. Reads the bike file, so `CarsData::params` may be changed before a build.
    explicit RaceFixture(DeviceOptions options = {});
    ~RaceFixture() override;

    /// Releases the last world, loads the level's sets, builds it with the bike of that skin and starts it.
    void build(LevelRecord level, int skin = 1);
    /// The same for the JSON text of a level file.
    void build(std::string_view levelJson, int skin = 1);
    /// The level's objects only. The camera rests on the start point until `lookAt` moves it.
    void buildWithoutBike(LevelRecord level);

    /// Holds throttle (1) or brake (-1), and back tilt (-1) or front tilt (1).
    void ride(int drive, int tilt = 0);
    void lookAt(Vec2 target);

    /// Frames of the race. The device's own `step` and `advance` pass real time only, as a pause does.
    void runFrames(int frames);
    void run(double seconds);
    /// Runs until `done`, but no longer than `seconds`, and tells whether it came true.
    bool runUntil(const std::function<bool()>& done, double seconds = 10);

    /// As the player's tap after a crash: back to the last checkpoint or, without one, to the level start.
    void revive();
    /// As the restart button.
    void restart();

    VekGameCore& world() const { return VekGameCore::instance(); }
    BikeObject& bike() const;
    const BuildReport& report() const { return report_; }

    /// The world's objects of that class, in build order.
    template <class Object>
    std::vector<Object*> all() const {
        std::vector<Object*> found;
        for (const auto& object : world().objects())
            if (auto* match = dynamic_cast<Object*>(object.get()))
                found.push_back(match);
        return found;
    }

    /// Throws when there are not that many.
    template <class Object>
    Object& find(std::size_t index = 0) const {
        return *all<Object>().at(index);
    }

private:
    void buildLevel(LevelRecord level, int skin);
    void startWorld();
    void releaseWorld();

    BuildReport report_;
};

} // namespace vrombo
