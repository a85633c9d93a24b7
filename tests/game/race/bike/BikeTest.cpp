/*
 * Checks the bike's rules, from bare arithmetic to complete crashes. The `BikeRules` tests feed
 * `Flight`, `driveTorque` and `GroundSense` directly, without a level. The others build a real
 * bike through the fixture, which lets it settle first, then give input by keys, touches or
 * `ride`, step the race and read the bike's state, its bodies or its sounds. Sounds under test are
 * replaced before the level is built, so that playback can be told apart by channel.
 */
#include "BikeFixture.h"
#include "base/Error.h"
#include "engine/app/Keys.h"
#include "framework/gamecore/TorsaPhysics.h"
#include "framework/utils/KeyState.h"
#include "framework/utils/TorsaUtil.h"
#include "game/race/bike/CarBuilder.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using Bike = BikeFixture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(BikeRules, FlipsCountTheFarthestTurnEachWayAndAHalfTurnRoundsUp) {
    const struct {
        std::vector<double> degrees;
        int back;
        int front;
    } cases[] = {{{-170}, 0, 0}, {{-181}, 1, 0}, {{-350, 0}, 1, 0}, {{-541}, 2, 0}, {{-200, 200}, 1, 1}};
    for (const auto& [degrees, back, front] : cases) {
        Flight flight;
        // The first angle is the take-off pose that turns are measured from. It is 10 radians
        // rather than 0, because counting from zero would then show up as extra flips.
        flight.advance(10, 0.1);
        for (const double turn : degrees)
            flight.advance(10 + toRadians(turn), 0.1);
        // For example, -541 degrees is 1.503 turns and rounds to 2, while -170 is under half a
        // turn and gives 0. Turning to -350 and back to 0 still counts one, since the farthest
        // point decides.
        EXPECT_EQ(std::pair(flight.backFlips(), flight.frontFlips()), std::pair(back, front)) << degrees[0];
    }
}

TEST(BikeRules, TheExtraTorqueFallsAwayAlongAnInverseSquare) {
    CarParams params{.maxSpeed = 1000, .torque = 100, .maxTorque = 200};
    // The extra 100 above the base torque shrinks to 43 at a tenth of the top speed and 17 at a
    // quarter, and is gone from the top speed on.
    for (const auto& [speed, torque] :
         {std::pair{0, 200}, {100, 143}, {250, 117}, {500, 106}, {1000, 100}, {1500, 100}})
        EXPECT_NEAR(driveTorque(params, speed), torque, 0.6) << speed;
    // A maximum below the base torque must not weaken the bike: the result stays 100, not 50.
    params.maxTorque = 50;
    EXPECT_EQ(driveTorque(params, 0), 100);
}

TEST(BikeRules, GroundLastsItsDelayAndNoFrameLonger) {
    GroundSense sense(0.1);
    // The second round shows that a new contact restores the full delay.
    for (int round = 0; round < 2; ++round) {
        sense.update(true, 1.0 / 60);
        int frames = 0;
        for (; sense.hasGround(); ++frames)
            sense.update(false, 1.0 / 60);
        // Six frames of 1/60 s make up the 0.1 s. A rounded sum that falls a hair short must not
        // buy a seventh frame.
        EXPECT_EQ(frames, 6);
    }
}

TEST_F(Bike, KeysAndTouchesAddUpAndOnlyANetInputStartsTheRace) {
    KeyState::activate();
    onFlat();
    pressKey('W');
    PlayerController::brake = true;
    pressKey(keys::LEFT);
    pressKey('D');
    // Key and touch cancel out: W against the brake, left against D. The engine is heard as
    // accelerating, yet with no net input the race has not started.
    run(0.2);
    EXPECT_TRUE(bike().accell);
    EXPECT_FALSE(bike().started);

    bike().setDrive(false);
    // Left is now held alone, but it can't start the race until the drive is switched back on.
    releaseKey('D');
    run(0.2);
    EXPECT_FALSE(bike().started);
    bike().setDrive(true);
    runFrames(1);
    EXPECT_TRUE(bike().started);
    // Leaning left turns the nose up, which is negative torque.
    EXPECT_LT(frame().torque(), 0);
}

TEST_F(Bike, ALaunchNeedsBothPedalsForMoreThanASecondAndEndsWithTheThrottle) {
    const struct {
        int framesHeld;
        bool lift;
        double share;
    } cases[] = {{60, false, 1}, {61, false, 1.2}, {61, true, 1}};
    // 60 frames are exactly one second and not enough; one more earns 1.2 times the top speed.
    // Letting go of the throttle for a single frame loses it.
    for (const auto& [framesHeld, lift, share] : cases) {
        onFlat();
        PlayerController::accel = PlayerController::brake = true;
        runFrames(framesHeld);
        EXPECT_NEAR(bike().x, 0, 10);
        ride(lift ? 0 : 1);
        runFrames(1);
        ride(1);
        run(1.9);
        EXPECT_NEAR(bike().speed, share * topSpeed(), 25) << framesHeld;
    }
}

TEST_F(Bike, ALandingReportsItsFlipsOnceAndIsHeardWhenHard) {
    const Snd& thud = listenTo(Sounds::instance().landing);
    onFlat();
    std::vector<int> stunts;
    bike().callbackStunt = {bike().scope(), [&](int count) { stunts.push_back(count); }};
    // Lifts the bike high enough to begin a flight, applies the turns one after another, then sets
    // it just above the ground with the given downward speed and returns the flips reported.
    const auto fly = [&](const std::vector<double>& turns, double speed) {
        stunts.clear();
        place({0, -2000}, pitch());
        run(0.3);
        EXPECT_FALSE(bike().hasGround);
        for (const double turn : turns) {
            place({0, -2000}, pitch() + turn);
            // One frame for each pose, so that the flight sees the farthest angle before the next
            // turn undoes it.
            runFrames(1);
        }
        place({0, -RIDE_HEIGHT - 30}, pitch(), {0, speed});
        run(0.3);
        return stunts;
    };

    EXPECT_THAT(fly({-170, 170}, 300), IsEmpty());
    EXPECT_FALSE(thud.isPlaying());
    // Two turns back followed by three forward end one turn ahead of take-off: two back flips,
    // reported first, and one front flip.
    EXPECT_THAT(fly({-720, 1080}, 600), ElementsAre(2, 1));
    EXPECT_TRUE(thud.isPlaying());
    bike().processDriverGround();
    EXPECT_THAT(fly({360}, 300), IsEmpty());
}

TEST_F(Bike, AWheelIsSweptOnlyDuringAFlight) {
    onFlat();
    const physics::Body& wheel = *bike().frontWheel->body;
    EXPECT_FALSE(wheel.isContinuous());
    place({0, -1000}, 0);
    // Sweeping sets in after half a second in the air and ends about 0.05 s after the ground is
    // felt again.
    EXPECT_NEAR(timeUntil([&] { return wheel.isContinuous(); }), 0.5, 0.02);
    runUntil([&] { return bike().hasGround; });
    EXPECT_NEAR(timeUntil([&] { return !wheel.isContinuous(); }), 0.05, 0.02);
}

TEST_F(Bike, BoostsAddTheirTimesKeepTheLargerForceAndDoNotTurnTheBike) {
    on({});
    place({}, 0);
    frame().setAngularVelocity(0.5);
    bike().addBoost(0.25, 20000);
    bike().addBoost(0.25, 5000);
    run(0.6);
    // The times add to 0.5 s and the force stays 20000, so the speed gained is force times time
    // over mass. The run of 0.6 s outlasts the boost.
    EXPECT_NEAR(frame().velocity().x, 20000 * 0.5 / bike().compound.mass(), 8);
    EXPECT_NEAR(frame().angularVelocity(), 0, 0.1);

    bike().addBoost(5, 20000);
    bike().review();
    EXPECT_FALSE(bike().isBoosting());
}

TEST_F(Bike, ACrashLetsGoOfEverythingOnceAndAReviveKeepsTheRace) {
    onFlat();
    int deaths = 0;
    bike().callbackDie = {bike().scope(), [&] { ++deaths; }};
    const DriverPartObject& farArm = *bike().driver->parts_mirror[DriverObject::ARM];
    // Counted before the crash, so that a revive can be shown to restore exactly the joints that
    // were let go.
    const int joints = TorsaPhysics::space().jointCount();
    ride(1, 1);
    run(0.5);
    bike().setReviewPos({2000, -70}, 3);
    // The far arm is neither simulated nor drawn while riding; a crash brings it in at the near
    // arm's place.
    EXPECT_FALSE(farArm.body->space() || farArm.graphic->visible);

    bike().processDriverGround();
    bike().processDriverGround();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(farArm.body->space() && farArm.graphic->visible);
    EXPECT_EQ(farArm.body->position(), bike().driver->parts[DriverObject::ARM]->body->position());
    bike().explode();
    run(1);
    EXPECT_FALSE(bike().accell) << "or the engine tone would start again";
    EXPECT_EQ(frame().torque(), 0);
    // Once the rider has crashed, the bike's reported position follows the head instead of the
    // frame.
    EXPECT_EQ(bike().x, bike().driver->head().position().x);
    EXPECT_GT(distance(bike().frontWheel->body->position(), frame().position()), 150);

    bike().review();
    EXPECT_EQ(frame().position(), (Vec2{2000, -70}));
    EXPECT_EQ(TorsaPhysics::space().jointCount(), joints);
    EXPECT_TRUE(bike().started && bike().drive() && bike().safeId == 3 && !bike().exploded());
    restart();
    EXPECT_NEAR(distance(frame().position(), START), 0, 0.01);
    EXPECT_TRUE(!bike().started && bike().safeId == -1);
}

TEST_F(Bike, AGeyserDoesNotDragAPinnedLimbOffTheSpikes) {
    onFlat({record("GeyserE", R"("x": 0, "y": -200, "width": 600, "height": 400, "rotation": -90, "speed": 600)")});
    physics::Body& limb = *bike().driver->parts[DriverObject::HIP]->body;
    TorsaUtil::stopBody(limb, false);
    const Vec2 pin = limb.position();
    run(1);
    EXPECT_LT(distance(limb.position(), pin), 1e-6);
}

TEST_F(Bike, BeyondTheFinishItIgnoresTheRiderAndRollsToAStop) {
    onFlat();
    ride(1);
    run(2);
    bike().processFinish();
    // Throttle and back tilt are held on purpose: after the finish neither may have any effect.
    ride(1, -1);
    EXPECT_TRUE(runUntil([&] { return bike().speed < 5; }, 5));
    EXPECT_FALSE(bike().dead);
}

TEST_F(Bike, RevsWaitForTheStarterComeInTurnAndFade) {
    Sounds& sounds = Sounds::instance();
    const Snd& starter = listenTo(sounds.engine_start);
    // Ten seconds outlast the test, so when one of these falls silent the bike has stopped it.
    for (Snd* sound : {sounds.accel01, sounds.accel02, sounds.engine_loop}) {
        std::destroy_at(sound); // these three cannot be pointed elsewhere
        std::construct_at(sound, [] { return levelSound(0.1F, 10); });
    }
    onFlat();
    restart();
    ride(1);
    run(0.3);
    EXPECT_TRUE(starter.isPlaying() && sounds.engine_loop->isPlaying() && !sounds.accel01->isPlaying());
    // That makes 0.6 s in all, just past the starter's half second, so the first rev may sound.
    run(0.3);
    EXPECT_TRUE(sounds.accel01->isPlaying());

    ride(0);
    runFrames(1);
    ride(1);
    runFrames(1);
    EXPECT_TRUE(sounds.accel02->isPlaying() && !sounds.accel01->isPlaying());
    ride(0);
    EXPECT_NEAR(timeUntil([&] { return !sounds.accel02->isPlaying(); }), 1 / 1.5, 0.03);

    bike().processDriverGround();
    bike().resumeEngine();
    EXPECT_FALSE(sounds.engine_loop->isPlaying());
    bike().review();
    // A single channel shows that the revive started the loop once and did not stack a second on
    // top.
    EXPECT_EQ(sounds.engine_loop->channelList().size(), 1U);
}

TEST_F(Bike, TheFramesOutlineIsCutToWholePixelsAndMayBeLeftOut) {
    onFlat();
    const auto rebuildFrame = [&](std::vector<Vec2> points, int massType) {
        CarParams params = *CarsData::params;
        params.bodyMassType = massType;
        BikeGeometry geometry = CarsData::geom.at(1);
        geometry.points = std::move(points);
        physics::Compound compound;
        return FrameObject(params, geometry, {}, compound).body;
    };
    EXPECT_EQ(rebuildFrame({}, 0)->shapes().size(), 2U);
    const physics::BodyPtr body = rebuildFrame({{-12.9, -7.9}, {12.9, -7.9}, {12.9, 7.9}, {-12.9, 7.9}}, 1);
    ASSERT_EQ(body->shapes().size(), 2U);
    // Cutting drops the fraction towards zero, so 12.9 and 7.9 become 12 and 7 on both sides,
    // giving 24 x 14. Rounding would give 26 x 16.
    EXPECT_DOUBLE_EQ(body->shapes()[1]->area(), 24 * 14);
}

TEST_F(Bike, ABadBikeFileIsRefusedByNameAndLeavesNothingInTheWorld) {
    buildWithoutBike(levelOf({}));
    const CarParams sound = *CarsData::params;
    for (double CarParams::*field : {&CarParams::driverDensity, &CarParams::wheelFrontR, &CarParams::damperBackFreq}) {
        // Restores the good values first, so that only one field is zero in each pass.
        CarsData::params = sound;
        *CarsData::params.*field = 0;
        EXPECT_THAT([] { CarBuilder().createAllCars(); }, ThrowsMessage<Error>(HasSubstr("data/cars/1")));
        EXPECT_THAT(TorsaPhysics::space().bodies(), IsEmpty());
        EXPECT_FALSE(world().car);
    }
}

} // namespace
} // namespace vrombo
