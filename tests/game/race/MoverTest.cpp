/*
 * Checks where a mover carries its body along a path, when it stops, waits, tips or turns back,
 * and what that does to bodies hanging on it, lying in its way or riding on it. Most tests go
 * through `play`, which compares a lone carrier with a timetable of legs; the bike tests build a
 * platform and measure in its own coordinates. At 100 px/s, the expected points can be worked out
 * from path lengths.
 */
#include "game/race/objects/MoverPatherObject.h"

#include "game/race/bike/BikeObject.h"
#include "game/race/objects/DynamicBodyObject.h"
#include "game/race/terrain/ShaperObject.h"
#include "support/RaceFixture.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

class MoverTest : public testing::Test {
protected:
    /// Switches ("+" on, "-" off, "R" restart), a time to run, and where the carrier must be then.
    struct Leg {
        std::string_view switches;
        double seconds;
        Vec2 position;
        double degrees = 0;
    };

    /// Plays the legs on a mover of 100 px/s with a carrier of its own.
    void play(const std::vector<Vec2>& path, std::string_view members, std::initializer_list<Leg> legs) {
        SCOPED_TRACE(members);
        // `"body": 1` gives the mover a carrier of its own, so no shape is needed under the path.
        // The legs then run on from each other in this one world, without a rebuild between them.
        race.buildWithoutBike(
            levelOf({record("MoverPather", path, fmt::format(R"("body": 1, "speed": 100, "id": 1, {})", members))}));
        const physics::Body& carrier = *race.find<MoverPatherObject>().body;
        for (const Leg& leg : legs) {
            for (const char sign : leg.switches)
                sign == 'R' ? race.restart() : race.world().activate(1, sign == '+');
            race.run(leg.seconds);
            const Vec2 at = carrier.position();
            EXPECT_LT(distance(at, leg.position), 6) << "leg " << &leg - legs.begin() << ": " << at.x << ", " << at.y;
            EXPECT_NEAR(toDegrees(carrier.rotation()), leg.degrees, 1.1) << "leg " << &leg - legs.begin();
        }
    }

    /// A platform under the bike, whose middle is carried along `path` from (500, 10).
    void buildPlatform(const std::vector<Vec2>& path, std::string_view members) {
        // The shape comes before the mover, which takes a body already built. The path has to
        // begin at the platform's middle, (500, 10), where position 0 puts it.
        race.build(levelOf({
            record("LandscapeShaper", {{350, 0}, {650, 0}, {650, 20}, {350, 20}},
                   R"("physic": 1, "graphic": 1, "id": -1)"),
            record("MoverPather", path, fmt::format(R"("position": 0, "id": 1, {})", members)),
            startAt({500, -40}),
        }));
        // This throttle stays set for the rest of the test, holding the bike while it settles and
        // while it is carried.
        race.ride(-1);
        race.run(1.5);
    }

    Vec2 bikeOnPlatform() const {
        return race.find<ShaperObject>().body->worldToLocal(race.bike().frame->body->position());
    }

    const std::vector<Vec2> line{{0, 0}, {300, 0}};
    const std::vector<Vec2> steps{{0, 0}, {100, 0}, {100, 100}, {200, 100}};
    RaceFixture race;
};

TEST_F(MoverTest, AShapeThatStartsHiddenStaysSoWhenAMoverTakesIt) {
    race.buildWithoutBike(levelOf({
        record("LandscapeShaper", {{-50, -10}, {50, -10}, {50, 10}, {-50, 10}},
               R"("physic": 1, "graphic": 1, "rem": false, "id": 2)"),
        record("MoverPather", line, R"("position": 0, "speed": 100, "id": 1)"),
    }));
    EXPECT_TRUE(race.find<ShaperObject>().body->isKinematic());
    EXPECT_FALSE(race.find<ShaperObject>().graphic->visible);
}

TEST_F(MoverTest, RunsBackAndForthOrRound) {
    // A round trip of 600 px takes 6 s, so 601 s are 100 trips and one second more: the carrier
    // must be at 100 with no drift added up.
    play(line, R"("position": 150, "active": 1)", {{"", 1.5, {300, 0}}, {"", 3, {0, 0}}, {"", 601, {100, 0}}});
    play(line, R"("position": 0, "active": 1, "startTime": 2)",
         {{"", 2, {0, 0}}, {"", 1, {100, 0}}, {"R", 2, {0, 0}}, {"", 1, {100, 0}}});
    // Two sides of 300 and 400 px take 7 s, the wait 1 s, and the closing side of 500 px another 5
    // s. There is no wait at the first point, so a second later the carrier is at 100.
    play({{0, 0}, {300, 0}, {300, 400}}, R"("position": 0, "active": 1, "cycle": 1, "sideWait": 1)",
         {{"", 7, {300, 400}}, {"", 1, {300, 400}}, {"", 5, {0, 0}}, {"", 1, {100, 0}}});
}

TEST_F(MoverTest, TipsAtTheFarEndAndRightsItselfAtTheFirstOrOnARestart) {
    // The tilt grows during the wait: after 3 s of travel and half of the 1 s wait it is 15 of 30
    // degrees. It is kept on the way back and undone during the wait at the first point.
    play(line, R"("position": 0, "active": 1, "sideWait": 1, "sideAngle": 30)",
         {{"", 3.5, {300, 0}, 15},
          {"", 1.5, {200, 0}, 30},
          {"", 4, {100, 0}, 0},
          {"", 4, {200, 0}, 30},
          {"R", 0, {0, 0}}});
}

TEST_F(MoverTest, CountsItsSwitchesAndReversesWithoutSkippingAPoint) {
    play(line, R"("position": 0)", {{"", 1, {0, 0}}, {"++-", 1, {100, 0}}, {"-", 1, {100, 0}}});
    // An active mover counts as switched on once, so "--" takes it below zero and it runs back
    // through both corners. After "R+" the count is two, yet the speed stays the same: 1.5 s give
    // 150 px, which is (100, 50).
    play(steps, R"("position": 0, "active": 1)",
         {{"", 2.5, {150, 100}},
          {"--", 0.5, {100, 100}},
          {"", 1, {100, 0}},
          {"", 0.5, {50, 0}},
          {"R+", 1.5, {100, 50}}});
    play({{0, 0}, {300, 0}, {300, 400}}, R"("position": 0, "active": 1, "cycle": 1)",
         {{"", 9.5, {150, 200}}, {"--", 2.5, {300, 400}}, {"", 1, {300, 300}}});
}

TEST_F(MoverTest, AStopMoverMovesOnByOneStopForEachSwitch) {
    play(steps, R"("position": 0, "stopOnEnd": true)", {{"+", 1, {100, 0}}, {"+-", 5, {200, 100}}, {"-", 5, {0, 0}}});
    // With `stopOnPoint` a "-" moves nothing, whereas the `stopOnEnd` mover above takes it as the
    // order to go back. The last "+" finds the path at its end and turns round.
    play(steps, R"("position": 0, "stopOnPoint": true)",
         {{"+", 2, {100, 0}}, {"-", 2, {100, 0}}, {"+", 2, {100, 100}}, {"+", 2, {200, 100}}, {"+", 2, {100, 100}}});
}

TEST_F(MoverTest, CopesWithAStartOnAPointOrBeyondThePathAndWithRepeatedPoints) {
    play(steps, R"("position": 100, "stopOnPoint": true)", {{"", 1, {100, 0}}, {"+", 2, {100, 100}}});
    play(steps, R"("position": 999, "stopOnEnd": true)", {{"", 1, {200, 100}}, {"+", 4, {0, 0}}});
    play({{0, 0}, {0, 0}, {101, 0}, {101, 0}, {101, 200}}, R"("position": 0, "active": 1)", {{"", 2, {101, 100}}});
    // A path without length must not lead to a division by zero; a NaN position would fail the
    // distance check.
    play({{7, 7}, {7, 7}}, R"("position": 0, "active": 1)", {{"", 1, {7, 7}}});
}

TEST_F(MoverTest, AMoverThatStartsLateWakesWhatHangsOnItAndWhatLiesInItsWay) {
    race.buildWithoutBike(levelOf({
        record("MoverPather", line, R"("body": 1, "speed": 100, "position": 100, "stopOnEnd": 1, "id": 1)"),
        record("Plank0", R"("x": 100, "y": 50, "rotation": 90, "id": -1)"),
        record("PivotJointE", R"("x": 100, "y": 0, "id": -1)"),
        ground({{-500, 500}, {2000, 500}}),
        record("Plank0", R"("x": 0, "y": 480, "id": -1)"),
        record("MoverPather", {{0, 480}, {200, 480}}, R"("speed": 100, "position": 0, "stopOnEnd": 1, "id": 1)"),
        record("BarrelE", R"("x": 150, "y": 478, "id": -1)"),
    }));
    const physics::Body& hanging = *race.find<DynamicBodyObject>(0).body;
    const physics::Body& barrel = *race.find<DynamicBodyObject>(2).body;
    // Both the hanging plank and the barrel get time to come to rest, since a sleeping body that
    // isn't woken would stay behind when the movers start.
    ASSERT_TRUE(race.runUntil([&] { return barrel.isSleeping(); }));
    race.run(3);

    race.world().activate(1, true);
    race.run(3);
    EXPECT_NEAR(distance(hanging.position(), {300, 0}), 50, 1);
    EXPECT_GT(barrel.position().x, 275);
}

TEST_F(MoverTest, TheBikeRidesALiftAndAFerryWithoutSlidingOffOrSinkingIn) {
    // Each end is 600 px away, the last by 480 across and 360 up, so the ride takes 3 s: the first
    // check falls on the way, the second after the stop.
    for (const Vec2 end : {Vec2{500, -590}, Vec2{500, 610}, Vec2{1100, 10}, Vec2{980, -350}}) {
        SCOPED_TRACE(fmt::format("to {}, {}", end.x, end.y));
        buildPlatform({{500, 10}, end}, R"("speed": 200, "stopOnEnd": 1)");
        const Vec2 parked = bikeOnPlatform();
        race.world().activate(1, true);
        race.run(2.5);
        EXPECT_NEAR(bikeOnPlatform().y, parked.y, 1);
        race.run(2);
        EXPECT_NEAR(bikeOnPlatform().y, parked.y, 1);
        EXPECT_NEAR(bikeOnPlatform().x, parked.x, 40);
        EXPECT_EQ(race.find<ShaperObject>().graphic->position(), end);
        EXPECT_FALSE(race.bike().dead);
    }
}

TEST_F(MoverTest, ATippingPlatformLiftsTheBikeInsteadOfCuttingIntoIt) {
    buildPlatform({{500, 10}, {500, 9}}, R"("speed": 20, "sideWait": 0.6, "sideAngle": -20)");
    const double height = bikeOnPlatform().y;
    race.world().activate(1, true);
    // The path takes 0.05 s and the tipping 0.6 s. Looking at each frame catches a wheel that
    // sinks in for a moment and is pushed out again.
    for (int frame = 0; frame < 40; ++frame) {
        race.runFrames(1);
        ASSERT_NEAR(bikeOnPlatform().y, height, 3);
    }
    EXPECT_NEAR(toDegrees(race.bike().rotation), -20, 4);
}

} // namespace
} // namespace vrombo
