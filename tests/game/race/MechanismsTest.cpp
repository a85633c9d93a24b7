/*
 * Runs small levels, written as records, through a simulated race and checks how triggers, motors,
 * hinges and loose props behave over time. A test builds its level first, then attaches listeners
 * or looks up the built objects, drives the bike or advances the clock, and compares what was
 * heard or where bodies ended up. Several tests restart the race and check again, because state
 * left over from the first run would show there.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/Space.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/camera/CameraZone.h"
#include "game/race/objects/MotorObject.h"
#include "game/race/objects/MoverPatherObject.h"
#include "game/race/objects/PivotObject.h"
#include "game/race/objects/RemovedBodyObjects.h"
#include "game/race/terrain/PlankObject.h"
#include "game/race/terrain/ShaperObject.h"
#include "game/sounds/Sounds.h"
#include "support/RaceFixture.h"
#include "support/TestSounds.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

/// Writes down how its group is switched: "+" for on and "-" for off.
struct Listener : GameObject, IActivatable {
    void activate(bool value) override { heard += value ? '+' : '-'; }
    std::string heard;
};

/// Takes the place of a sound of the catalogue while it lives, so that `isPlaying` tells of that sound alone.
struct StandIn {
    explicit StandIn(Snd*& field) : field(field), shipped(std::exchange(field, &sound)) {}
    ~StandIn() { field = shipped; }

    // Declared first because members are built in this order: the sound exists before `shipped` is
    // initialised, the step that puts its address into the catalogue. The destructor body restores
    // the old pointer before the sound is destroyed.
    Snd sound{[] { return levelSound(0.1F, 10); }};
    Snd*& field;
    Snd* shipped;
};

// `members` is pasted in after a comma, so it can't be empty. `x` is the middle of the trigger, so
// one at 1200 covers 1100 to 1300.
ObjectRecord trigger(double x, std::string_view members) {
    return record("ToggleE", fmt::format(R"("x": {}, "y": -100, "width": 200, "height": 300, {})", x, members));
}

// `members` follows the id directly, so it must be empty or begin with a comma.
ObjectRecord square(double radius, std::string_view members) {
    return record("LandscapeShaper", {{-radius, -radius}, {radius, -radius}, {radius, radius}, {-radius, radius}},
                  fmt::format(R"("physic": 1, "graphic": 1, "id": -1{})", members));
}

/// Eight planks hinged between two banks and, if asked for, a trigger that breaks the middle hinge.
LevelRecord bridgeLevel(bool breaks) {
    std::vector records{ground({{0, 0}, {1000, 0}}), ground({{1480, 0}, {4000, 0}}), startAt({600, -40})};
    // Each plank reaches 4 px past its 60 px step at both ends, so neighbours overlap: the first
    // spans 996 to 1064, the second 1056 to 1124, and the hinge at 1060 lies on both.
    for (double x = 1000; x < 1480; x += 60)
        records.push_back(record("DynamicPather", {{x - 4, 7}, {x + 64, 7}},
                                 R"("type": 0, "physic": 1, "graphic": 1, "shapeH": 14, "density": 3)"));
    // Hinges come after the planks because a hinge finds only bodies built before it. The outer
    // two, at 998 and 1482, lie 2 px inside the banks, and only the middle one, at 1240, is in
    // group 1.
    for (const int x : {998, 1060, 1120, 1180, 1240, 1300, 1360, 1420, 1482})
        records.push_back(
            record("PivotJointE", fmt::format(R"("x": {}, "y": 7, "graphic": 1, "id": {})", x, x == 1240 ? 1 : -1)));
    if (breaks)
        records.push_back(trigger(1200, R"("id": 1)"));
    return levelOf(records);
}

class MechanismsTest : public testing::Test {
protected:
    void buildTrack(std::vector<ObjectRecord> records) {
        records.push_back(ground({{0, 0}, {9000, 0}}));
        records.push_back(startAt({300, -40}));
        race.build(levelOf(std::move(records)));
    }

    // The reference points into the listener, which the world keeps alive after this returns. A
    // restart doesn't clear the string, so signs from before and after it add up.
    std::string& listenTo(int group) {
        auto listener = std::make_shared<Listener>();
        listener->id = group;
        race.world().add(listener);
        return listener->heard;
    }

    bool rideTo(double x, double speed = 400) {
        const BikeObject& bike = race.bike();
        // The comma operator sets the throttle anew at each check, so the bike stays near `speed`
        // instead of accelerating on. Death ends the wait too, which is why the result is worked
        // out again below.
        race.runUntil([&] { return race.ride(bike.speed < speed), bike.x > x || bike.dead; });
        race.ride(0);
        return bike.x > x && !bike.dead;
    }

    RaceFixture race;
};

TEST_F(MechanismsTest, AOneShotTriggerFiresOnceAndAHoldTriggerOnceForEachBody) {
    buildTrack({trigger(600, R"("id": 3, "id_off": 4)"), trigger(1200, R"("id": 2, "off": true)"),
                trigger(1200, R"("id": -1, "id_off": 6, "off": true)")});
    // Entering a hold trigger sends one "+" for the frame and one for each wheel, but leaving
    // sends a single "-" once the last of them is out. The `id_off` group hears "-" on entry and
    // nothing on leaving.
    const std::string &on = listenTo(3), &off = listenTo(4), &held = listenTo(2), &heldOff = listenTo(6);

    ASSERT_TRUE(rideTo(1320));
    EXPECT_EQ(on + off, "+-");
    EXPECT_EQ(held, "+++") << "the back wheel is still inside";
    ASSERT_TRUE(rideTo(1500));
    EXPECT_EQ(held, "+++-");
    EXPECT_EQ(heldOff, "---");

    race.restart();
    ASSERT_TRUE(rideTo(800));
    EXPECT_EQ(on + off, "++--");
}

TEST_F(MechanismsTest, AWreckRollingThroughAHoldTriggerLeavesItsCountAlone) {
    buildTrack({trigger(1200, R"("id": 2, "off": true, "safeId": 9)")});
    const std::string& held = listenTo(2);
    // Fast enough that the wreck, made just before the trigger, still rolls past its far edge at
    // 1300.
    ASSERT_TRUE(rideTo(1000, 900));
    race.bike().processDriverGround();
    ASSERT_TRUE(race.runUntil([&] { return race.bike().frame->body->position().x > 1400; }));
    EXPECT_EQ(held, "");

    race.bike().review();
    ASSERT_TRUE(rideTo(1320));
    EXPECT_EQ(held, "+++");
}

TEST_F(MechanismsTest, AReviveOutOfAHoldTriggerLetsGoWithoutUndoingTheRevive) {
    buildTrack({record("SafePointE", R"("x": 600, "y": -60, "width": 40, "height": 200, "id": 1)"),
                record("CameraZoneE", R"("x": 1200, "y": 0, "width": 900, "height": 600, "id": 2)"),
                record("MoverPather", {{0, -500}, {300, -500}},
                       R"("body": 1, "speed": 50, "position": 0, "stopOnEnd": 1, "id": 2, "safeId": 1)"),
                trigger(1200, R"("id": 2, "off": true, "safeId": 1)")});
    ASSERT_TRUE(rideTo(1200));
    ASSERT_TRUE(CameraZone::current && race.find<MoverPatherObject>().active);
    race.bike().processDriverGround();
    race.revive();
    // The mover needs 6 s for its 300 px, so half a second is too short for it to arrive and stop
    // by itself. If the trigger's release reached it after the revive had put it back, it could be
    // found running here.
    race.run(0.5);
    EXPECT_EQ(CameraZone::current, nullptr);
    EXPECT_FALSE(race.find<MoverPatherObject>().active);
}

TEST_F(MechanismsTest, ARestartInsideAHoldTriggerEntersItAnew) {
    buildTrack({trigger(300, R"("id": 2, "off": true)")});
    const std::string& held = listenTo(2);
    race.run(0.5);
    race.restart();
    race.run(0.5);
    EXPECT_EQ(held, "+++-+++");
}

TEST_F(MechanismsTest, ATriggerCheersAtTheFirstEntryAfterEachRestartDeadOrAlive) {
    StandIn standIn(Sounds::instance().hooray);
    Snd& cheer = standIn.sound;
    buildTrack({trigger(1200, R"("id": -1, "sndId": 1)")});
    ASSERT_TRUE(rideTo(1000));
    EXPECT_FALSE(cheer.isPlaying());
    ASSERT_TRUE(rideTo(1500));
    EXPECT_EQ(cheer.channelList().size(), 1U) << "for the frame and both wheels";

    cheer.stop();
    race.restart();
    ASSERT_TRUE(rideTo(1000, 900));
    race.bike().processDriverGround();
    ASSERT_TRUE(race.runUntil([&] { return race.bike().frame->body->position().x > 1400; }));
    // Unlike the count of a hold trigger, the cheer doesn't depend on the bike being alive.
    EXPECT_EQ(cheer.channelList().size(), 1U);
}

TEST_F(MechanismsTest, AMotorRunsForItsTimeOncePerSwitchOn) {
    race.buildWithoutBike(levelOf({square(50, ""), record("ToggleE", R"("x": 30, "y": 0, "width": 9, "height": 9)"),
                                   record("MotorJointE", R"("x": 30, "y": 0, "rate": 90, "time": 2, "id": 1)")}));
    const physics::Body& rotor = *race.find<ShaperObject>().body;
    EXPECT_EQ(&rotor.joints().front()->body1(), &rotor.space()->world()) << "a trigger is no base";
    const struct {
        std::string_view switches;
        double seconds;
        double degrees;
    } script[] = {{"", 1, 0}, {"+", 1, 90}, {"+", 2, 180}, {"+", 1, 180}, {"-+", 1, 270}, {"-", 1, 270}};
    // The lines run on in one world, so the angles add up. At 90 degrees a second for 2 s, the
    // first "+" is good for 180 degrees and the next two don't extend it. "-+" grants another 2 s,
    // but "-" cuts them short after one, at 270.
    for (const auto& line : script) {
        for (const char sign : line.switches)
            race.world().activate(1, sign == '+');
        race.run(line.seconds);
        EXPECT_NEAR(toDegrees(rotor.rotation()), line.degrees, 1);
        EXPECT_LT(distance(rotor.localToWorld({30, 0}), {30, 0}), 1);
    }
}

TEST_F(MechanismsTest, AMotorTurnsTheBodyMarkedAsItsWheelAndItsPictureRidesAlong) {
    race.buildWithoutBike(levelOf({square(20, R"(, "isWheel": true)"), square(200, ""),
                                   record("MotorJointE", R"("x": 0, "y": 0, "rate": -90, "id": 1, "graphic": 1)")}));
    race.world().activate(1, true);
    race.run(1);
    const physics::Body& wheel = *race.find<ShaperObject>(0).body;
    EXPECT_NEAR(toDegrees(wheel.rotation()), -90, 1);
    // The larger square is ten times as wide at the same density, so its inertia is about 10,000
    // times that of the wheel and the reaction hardly turns it.
    EXPECT_NEAR(toDegrees(race.find<ShaperObject>(1).body->rotation()), 0, 1);
    EXPECT_GT(wheel.position().y, 500);
    EXPECT_LT(distance(race.find<MotorObject>().graphic->position(), wheel.position()), 1e-6);
}

TEST_F(MechanismsTest, AHingedBridgeSagsUnderTheBikeAndHolds) {
    race.build(bridgeLevel(false));
    ASSERT_THAT(race.report().problems(), testing::IsEmpty());
    ASSERT_TRUE(rideTo(1240, 250));
    const double sag = race.find<PivotObject>(4).graphic->y - 7;
    EXPECT_GT(sag, 5);
    EXPECT_LT(sag, 70);
    EXPECT_TRUE(rideTo(1800, 250));

    race.restart();
    EXPECT_TRUE(rideTo(1800, 1000));
}

TEST_F(MechanismsTest, ABridgeThatATriggerBreaksDropsTheBikeAndIsWholeAfterARestart) {
    race.build(bridgeLevel(true));
    // The result is left unchecked: the trigger begins at 1100, so the front wheel may already
    // have broken the hinge.
    rideTo(1100, 200);
    EXPECT_TRUE(race.runUntil([&] { return race.bike().y > 150; }, 3));

    race.restart();
    race.run(2);
    for (const PlankObject* plank : race.all<PlankObject>())
        EXPECT_LT(plank->body->position().y, 50);
}

TEST_F(MechanismsTest, AFrozenPropHangsInTheAirUntilItsGroupIsSwitchedOn) {
    race.buildWithoutBike(levelOf({record("Plank0", R"("x": 0, "y": 0, "active": false, "id": 1)"),
                                   record("PivotJointE", R"("x": -50, "y": 0, "id": -1)")}));
    const DynamicBodyObject& plank = race.find<DynamicBodyObject>();
    for (int round = 0; round < 2; ++round) {
        race.run(0.5);
        EXPECT_EQ(plank.graphic->position(), Vec2{});
        EXPECT_FALSE(plank.body->joints().front()->isActive());

        race.world().activate(1, true);
        race.run(0.4);
        EXPECT_GT(plank.graphic->y, 20);
        EXPECT_NEAR(distance(plank.graphic->position(), {-50, 0}), 50, 1);
        race.restart();
    }
}

TEST_F(MechanismsTest, AKnockedPropFadesAndIsGoneASecondLater) {
    race.buildWithoutBike(levelOf({ground({{-500, 100}, {5000, 100}}), record("RemovedCrate", R"("x": 0, "y": 0)")}));
    const RemovedBodyObjects& crate = race.find<RemovedBodyObjects>();
    race.run(2);
    EXPECT_FALSE(crate.active) << "its fall was over within the time to settle";

    crate.body->setVelocity({300, 0});
    // One frame to notice the knock and 30 at full strength; after that alpha drops by 1/30 a
    // frame, to 0.5 after 15 and to nothing after 30.
    race.runFrames(1 + 30);
    EXPECT_NEAR(crate.graphic->alpha, 1, 1e-9);
    race.runFrames(15);
    EXPECT_NEAR(crate.graphic->alpha, 0.5, 1e-9);
    race.runFrames(15);
    race.world().activate(0, true);
    EXPECT_FALSE(crate.graphic->visible || crate.body->space());
}

} // namespace
} // namespace vrombo
