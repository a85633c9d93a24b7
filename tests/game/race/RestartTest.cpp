/*
 * Checks that a restart, a revive or a second build leaves nothing behind from the ride before.
 * One level holds the objects concerned; the tests turn their visible state into strings, ride
 * through to disturb them, put them back and compare. A further test counts allocations once the
 * race has run in. The snapshots keep the order of the world's objects, so they can be compared
 * entry by entry.
 */
#include "engine/physics/Joint.h"
#include "game/data/Themes.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/camera/CameraZone.h"
#include "game/race/objects/MotorObject.h"
#include "game/race/objects/SafePointObject.h"
#include "support/Allocations.h"
#include "support/RaceFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vrombo {
namespace {

/// One of every object that a restart puts back, in group 1 and of checkpoint 5, along a track that disturbs them all.
LevelRecord everyObject() {
    // `more` follows the last member directly and must begin with a comma, unless it is left out.
    const auto at = [](const char* className, double x, double y, std::string_view more = "") {
        return record(className, fmt::format(R"("x": {}, "y": {}, "id": 1, "safeId": 5{})", x, y, more));
    };
    // Here the comma is already in place, so `more` must not be empty or begin with one. No id is
    // set; the caller gives it where one is wanted.
    const auto along = [](const char* className, const std::vector<Vec2>& points, std::string_view more) {
        return record(className, points, fmt::format(R"("physic": 1, "graphic": 1, "safeId": 5, {})", more));
    };
    const auto box = [](double x, double y) {
        return std::vector<Vec2>{{x, y}, {x + 80, y}, {x + 80, y + 30}, {x, y + 30}};
    };
    // Hinges, motors and movers come after the bodies they take hold of, such as the hinge at
    // (710, -290) inside the box that begins at (700, -300). The trigger at 1100 switches group 1
    // on and group 2 off as the bike passes, and the wide one covers 1500 to 8500.
    return levelOf(
        {
            ground({{0, 0}, {9000, 0}}),
            startAt({300, -40}),
            record("SafePointE", R"("x": 450, "y": -60, "width": 40, "height": 120, "id": 5)"),
            at("BoostE", 600, -30, R"(, "time": 0.2, "force": 300)"),
            at("Glass0", 800, 7.5),
            along("LandscapeShaper", box(500, -300), R"("id": 1, "isStatic": 1)"),
            along("LandscapeShaper", box(600, -300), R"("id": 1, "isStatic": 1, "rem": false, "layer": 4)"),
            along("LandscapeShaper", box(700, -300), R"("id": 1, "layer": 6)"),
            record("PivotJointE", R"("x": 710, "y": -290, "id": -1, "safeId": 5, "graphic": 1)"),
            along("DynamicPather", {{820, -280}, {940, -280}}, R"("shapeH": 14, "type": 0)"),
            at("PivotJointE", 830, -280, R"(, "graphic": 2)"),
            along("LandscapeShaper", box(1000, -300), R"("id": -1, "layer": 3)"),
            at("MotorJointE", 1040, -285, R"(, "rate": 200, "time": 9, "graphic": 1)"),
            along("DynamicPather", {{1150, -280}, {1250, -280}}, R"("shapeH": 14)"),
            along("MoverPather", {{1200, -280}, {1200, -330}},
                  R"("id": 1, "speed": 90, "position": 10, "sideWait": 5, "sideAngle": 60)"),
            along("MoverPather", box(0, -500), R"("id": 1, "speed": 90, "position": 0, "body": 1, "active": 1)"),
            at("BarrelE", 1350, -300, R"(, "active": false)"),
            record("Plank0", R"("x": 1500, "y": -300, "id": 2, "safeId": 5)"),
            record("PivotJointE", R"("x": 1450, "y": -300, "id": -1, "safeId": 5)"),
            at("Tnt0", 1700, -60, R"(, "physic": 1, "impulse": 1500, "radius": 200, "count": 16)"),
            at("RemovedCrate", 1760, -60),
            at("GeyserE", 1900, -400, R"(, "width": 200, "height": 50, "speed": 900)"),
            // Carried, a prop frozen from the start and a shape hidden from the start stay so after a restart.
            at("BarrelE", 2300, -600, R"(, "active": false)"),
            along("MoverPather", {{2300, -600}, {2300, -700}}, R"("id": 1, "speed": 50, "position": 0)"),
            along("LandscapeShaper", box(2400, -600), R"("id": 2, "rem": false)"),
            along("MoverPather", {{2440, -585}, {2440, -685}}, R"("id": 1, "speed": 50, "position": 0)"),
            at("CameraZoneE", 1400, -200, R"(, "width": 1600, "height": 900)"),
            at("ToggleE", 1100, -50, R"(, "width": 20, "height": 100, "id_off": 2)"),
            record("ToggleE", R"("x": 5000, "y": -50, "width": 7000, "height": 400, "id": 3, "off": 1, "safeId": 5)"),
        },
        Themes::DESERT);
}

/// All that can be seen of an object, to a tenth of a pixel.
std::string stateOf(const LevelObject& object) {
    // Adding 0.0 turns a negative zero into a plain one; otherwise -0.01 and 0.01 would print as
    // "-0" and "0" and count as different.
    const auto round = [](double value) { return std::round(value * 10) / 10 + 0.0; };
    std::string state = fmt::format("{} active {}", typeid(object).name(), object.active);
    // The turn of a motor's picture is written as 0 and so takes no part in the comparison.
    if (const auto& picture = object.graphic)
        state +=
            fmt::format(", picture {} at {} {}, turn {}, scale {} {}, alpha {}", picture->visible, round(picture->x),
                        round(picture->y), dynamic_cast<const MotorObject*>(&object) ? 0 : round(picture->rotation),
                        picture->scaleX, picture->scaleY, picture->alpha);
    if (const auto& body = object.body) {
        // The body's rotation is in radians, so a tenth of it is nearly 6 degrees, coarser than
        // the turn of the picture. The joints follow in the order the body holds them, which has
        // to be restored too.
        state += fmt::format(", body {} at {} {}, turn {}, speed {} {}, turns {}, joints", body->space() != nullptr,
                             round(body->position().x), round(body->position().y), round(body->rotation()),
                             round(body->velocity().length()), round(body->angularVelocity()), body->allowsRotation());
        for (const physics::Joint* joint : body->joints())
            state += joint->isActive() ? " on" : " off";
    }
    return state;
}

class RestartTest : public testing::Test {
protected:
    RestartTest() { race.build(everyObject()); }

    /// Of the objects that fulfil `Contract`.
    template <class Contract>
    std::vector<std::string> snapshot() const {
        std::vector<std::string> states;
        for (const LevelObject* object : race.all<LevelObject>())
            if (dynamic_cast<const Contract*>(object))
                states.push_back(stateOf(*object));
        return states;
    }

    void rideThrough() {
        race.ride(1);
        race.run(4);
        race.ride(0);
    }

    RaceFixture race;
};

TEST_F(RestartTest, ARestartPutsEveryObjectBackAndItGoesOnAsItDidTheFirstTime) {
    ASSERT_THAT(race.report().problems(), testing::IsEmpty());
    const auto atStart = snapshot<IRestarted>();
    race.run(0.25);
    // A second reference, because timers and switch counts don't show in the strings. If a restart
    // missed one, the objects would look right at first but move differently a quarter of a second
    // later.
    const auto soonAfter = snapshot<IRestarted>();

    for (int round = 0; round < 3; ++round) {
        rideThrough();
        const auto disturbed = snapshot<IRestarted>();
        // Guards the test itself: counts the starting states that still occur after the ride,
        // because an object that was never disturbed proves nothing about the restart.
        const auto untouched =
            std::ranges::count_if(atStart, [&](const auto& state) { return std::ranges::count(disturbed, state); });
        EXPECT_LE(untouched, 3) << "only the camera zone and two hinges show no change";
        ASSERT_TRUE(CameraZone::current);

        race.restart();
        EXPECT_THAT(snapshot<IRestarted>(), testing::ElementsAreArray(atStart));
        race.run(0.25);
        EXPECT_THAT(snapshot<IRestarted>(), testing::ElementsAreArray(soonAfter));
        EXPECT_FALSE(CameraZone::current);
    }
}

TEST_F(RestartTest, ARevivePutsBackTheObjectsOfItsCheckpointAndNoOthers) {
    const auto atStart = snapshot<ISafed>();
    rideThrough();
    const auto disturbed = snapshot<ISafed>();
    // The objects belong to checkpoint 5, so restarting from 4 must leave them exactly as the ride
    // left them.
    race.world().restartFromSafePoint(4);
    EXPECT_EQ(snapshot<ISafed>(), disturbed);

    race.bike().processDriverGround();
    race.revive();
    EXPECT_THAT(snapshot<ISafed>(), testing::ElementsAreArray(atStart));
    EXPECT_TRUE(race.find<SafePointObject>().active);
    // The camera zone bears the number of the checkpoint too, yet a revive leaves it switched on,
    // unlike the full restart above.
    EXPECT_TRUE(CameraZone::current);
}

TEST_F(RestartTest, ALevelBuiltAgainRunsExactlyTheSame) {
    const auto poses = [&] {
        rideThrough();
        std::vector<Vec2> positions;
        for (const auto& object : race.world().objects())
            if (object->body)
                positions.push_back(object->body->position());
        return positions;
    };
    const auto first = poses();
    // Puts the generator into some other state before the build. The same positions can then come
    // out only if the run doesn't depend on what earlier play left in it. The comparison below is
    // exact, without a tolerance.
    race.random() = Random(99);
    race.build(everyObject());
    EXPECT_TRUE(poses() == first);
}

TEST_F(RestartTest, SteadyFramesAllocateNothing) {
    LevelRecord level = everyObject();
    level.layers.push_back({
        record("WaterShaper", {{1200, 20}, {1900, 20}, {1500, 200}}, R"("density": 2, "viscosity": 3, "id": 1)"),
        record("Dec2_1", R"("x": 1500, "y": 0)"),
        record("VecDec_0", R"("x": 1500, "y": -300)"),
    });
    race.build(level);
    rideThrough();
    // Lets containers grow to their working size and short-lived effects run out, so that the two
    // seconds measured below show the steady state alone.
    race.run(3);

    const std::size_t before = allocationCount();
    race.run(2);
    EXPECT_EQ(allocationCount() - before, 0);
}

} // namespace
} // namespace vrombo
