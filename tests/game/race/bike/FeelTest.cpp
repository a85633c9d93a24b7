// Every level is built for a bike that rides like this. Whoever changes the bike file, the rig or the solver must keep
// these true, and ride the levels again.

#include "BikeFixture.h"

namespace vrombo {
namespace {

using Feel = BikeFixture;

TEST_F(Feel, AtRestItNeitherCreepsNorShiversAndStandsAsItIsDrawn) {
    onFlat();
    run(1);
    const Vec2 rest = frame().position();
    // The largest distance over ten seconds catches a slow creep as well as a shiver that would
    // return to its starting point.
    EXPECT_LT(peakOf([&] { return distance(frame().position(), rest); }, 10), 0.05);
    EXPECT_TRUE(frame().isSleeping());
    EXPECT_NEAR(rest.y, -RIDE_HEIGHT, 0.5);
    EXPECT_NEAR(pitch(), 0, 0.5);
}

TEST_F(Feel, ALeanIsPlainToSeeAndLeavesTheRiderCalm) {
    for (const int tilt : {-1, 1}) {
        onFlat();
        const Vec2 upright = headOnFrame();
        ride(0, tilt);
        run(2);
        const Vec2 leaning = headOnFrame();
        EXPECT_GT(distance(leaning, upright), 8);
        // Multiplying by the tilt makes the lean positive both ways, so one bound serves nose up
        // and nose down.
        EXPECT_GT(pitch() * tilt, 4);
        // Measured in the frame's own coordinates, so that movement of the whole bike does not
        // count as unrest of the rider.
        EXPECT_LT(peakOf([&] { return distance(headOnFrame(), leaning); }, 30), 1.5);
        EXPECT_LT(peakOf([&] { return bike().driver->head().velocity().length(); }, 1), 5);
        EXPECT_FALSE(bike().dead);
    }
}

TEST_F(Feel, ItPullsAwayBrisklyStaysLevelAndBrakesHard) {
    onFlat();
    ride(1);
    double wildest = 0;
    // Wraps the wait so that the steepest pitch is noted at each check, across the start, the
    // cruise and the braking alike.
    const auto until = [&](auto done) {
        return timeUntil([&] {
            wildest = std::max(wildest, std::abs(pitch()));
            return done();
        });
    };
    EXPECT_NEAR(until([&] { return bike().speed > 0.8 * topSpeed(); }), 1.2, 0.3);
    until([&] { return bike().x > 4000; });
    EXPECT_NEAR(bike().speed, topSpeed(), 20);

    ride(-1);
    EXPECT_LT(until([&] { return bike().speed < 5; }), 1.5);
    EXPECT_LT(wildest, 10);
}

TEST_F(Feel, BackTiltLiftsAWheelieThatFrontTiltPutsDown) {
    // Tried from a standstill and after half a second of riding, because the lift should take
    // about the same time in both.
    for (const double runUp : {0.0, 0.5}) {
        onFlat();
        ride(1);
        run(runUp);
        ride(1, -1);
        EXPECT_NEAR(timeUntil([&] { return pitch() < -30; }), 0.4, 0.15);
        // With the back wheel down this is a wheelie and not a jump.
        EXPECT_TRUE(bike().backWheel->isTouchingGround());
        ride(0, 1);
        EXPECT_TRUE(runUntil([&] { return bike().frontWheel->isTouchingGround(); }, 1));
        EXPECT_FALSE(bike().dead);
    }
}

TEST_F(Feel, ItClimbsThirtyFiveDegreesFromAStandstillEvenLeaningForward) {
    const Vec2 uphill = Vec2::polar(toRadians(-35));
    for (const int tilt : {0, 1}) {
        on({ground({uphill * -1000, uphill * 5000})});
        // Moves the bike out from the slope along its normal by the ride height, so that it starts
        // with its wheels at the surface instead of dropping onto it.
        place(uphill.perpendicular() * -RIDE_HEIGHT, -35);
        ride(1, tilt);
        run(3);
        // The projection onto the slope gives the distance climbed along it, starting from about
        // 0.
        EXPECT_GT(dot(frame().position(), uphill), 700) << tilt;
        EXPECT_FALSE(bike().dead);
    }
}

TEST_F(Feel, AFlipTakesASecondAndATapCorrectsALittle) {
    for (const int tilt : {-1, 1}) {
        // Without ground nothing but the rider's lean can turn the bike.
        on({});
        double from = pitch();
        ride(0, tilt);
        EXPECT_NEAR(timeUntil([&] { return (pitch() - from) * tilt >= 360; }), 1.05, 0.15);

        on({});
        from = pitch();
        ride(0, tilt);
        run(0.1);
        ride(0);
        run(0.15);
        // A tenth of a second of lean, then 0.15 s without, should leave between 10 and 30
        // degrees.
        EXPECT_NEAR((pitch() - from) * tilt, 20, 10);
    }
}

TEST_F(Feel, TheSuspensionSwallowsAHighDropAndACrookedLanding) {
    for (const double degrees : {0.0, -25.0, 25.0}) {
        for (const double forward : {0.0, 900.0}) {
            SCOPED_TRACE(testing::Message() << degrees << " degrees at " << forward);
            onFlat();
            place({0, -RIDE_HEIGHT - 600}, degrees, {forward, 0});
            // The height of the back wheel relative to the frame, so a larger value means a more
            // compressed spring. Passing -8 from -18 is at least 10 px of travel.
            const auto rise = [&] { return -frame().worldToLocal(bike().backWheel->body->position()).y; };
            EXPECT_GT(peakOf(rise, 1.3), -8); // from -18 at rest
            run(0.7);
            EXPECT_FALSE(bike().dead);
            EXPECT_NEAR(pitch(), 0, 2);
            EXPECT_NEAR(bike().y, -RIDE_HEIGHT, 1);
        }
    }
}

TEST_F(Feel, ItRidesALoop) {
    // The way in crosses the way out. At the top a trigger takes the way in away and lifts the way out into place from
    // far below, where it has waited out of the bike's path.
    constexpr Vec2 CENTRE{1000, -220};
    constexpr double RADIUS = 220;
    constexpr Vec2 BELOW{0, 800};
    // Angles run from the bottom of the loop, up its right side, over the top and down the left: 0
    // gives the lowest point, 90 the rightmost and 180 the top.
    const auto arc = [&](int from, int to, double radius, Vec2 shift) {
        std::vector<Vec2> points;
        for (int degrees = from; degrees <= to; degrees += 10)
            points.push_back(CENTRE + shift + Vec2::polar(toRadians(90 - degrees), radius));
        return points;
    };
    std::vector<Vec2> wayIn = arc(0, 90, RADIUS, {});
    // The corner below the arc's end closes the way in to a solid block under the curve.
    wayIn.push_back({1220, 0});
    std::vector<Vec2> wayOut = arc(270, 360, RADIUS, BELOW);
    const std::vector<Vec2> wayOutUnder = arc(270, 360, RADIUS + 30, BELOW);
    // The outer arc is added backwards, so that the outline goes round the strip without crossing
    // itself.
    wayOut.insert(wayOut.end(), wayOutUnder.rbegin(), wayOutUnder.rend());
    // The middle of the strip, at 315 degrees and half its 30 px thickness. The mover carries it
    // from there straight up by 800, which at a speed of 8000 takes a tenth of a second.
    const Vec2 lift = CENTRE + BELOW + Vec2::polar(toRadians(90 - 315), RADIUS + 15);
    onFlat({record("LandscapeShaper", wayIn, R"("physic": true, "isStatic": true, "id": 1)"),
            record("GroundPather", arc(90, 270, RADIUS, {}), R"("physic": true, "thick": 30)"),
            record("LandscapeShaper", wayOut, R"("physic": true, "id": -1)"),
            record("MoverPather", std::vector{lift, lift - BELOW},
                   R"("speed": 8000, "position": 0, "stopOnEnd": 1, "id": 1)"),
            record("ToggleE", R"("x": 1000, "y": -400, "width": 40, "height": 80, "id": 1)")});
    ride(1);
    ASSERT_TRUE(runUntil([&] { return pitch() < -45; }));
    EXPECT_TRUE(runUntil([&] {
        EXPECT_TRUE(bike().backWheel->isTouchingGround() || bike().frontWheel->isTouchingGround()) << pitch();
        return bike().x > 1600;
    }));
    // The angle is not wrapped, so one full backward turn reads -360 and not 0.
    EXPECT_NEAR(pitch(), -360, 10);
    EXPECT_FALSE(bike().dead);
}

TEST_F(Feel, ItNeverFeelsASeamBetweenPiecesOfGround) {
    std::vector<ObjectRecord> pieces{ground({{-1000, 0}, {300, 0}})};
    // A seam every 137 px, so wheels meet the joints in changing positions.
    for (double x = 300; x < 6000; x += 137)
        pieces.push_back(ground({{x, 0}, {x + 137, 0}}));
    on(std::move(pieces));
    ride(1);
    run(0.5);
    const auto jolt = [&] {
        return std::max(std::abs(bike().frontWheel->body->velocity().y),
                        std::abs(bike().backWheel->body->velocity().y));
    };
    EXPECT_LT(peakOf(jolt, 5), 5);
    // Shows that the ride really crossed the seams, more than thirty of them by x = 4800.
    EXPECT_GT(bike().x, 4800);
}

TEST_F(Feel, ACrashThrowsARagdollThatHoldsTogetherAndComesToRest) {
    onFlat();
    place({0, -200}, 150, {800, 0});
    ASSERT_TRUE(runUntil([&] { return bike().dead; }));
    const double crashX = bike().x;
    const DriverObject& rider = *bike().driver;
    const auto reach = [&] {
        double farthest = 0;
        for (const auto* side : {&rider.parts, &rider.parts_mirror})
            for (const auto& part : *side)
                if (part)
                    farthest = std::max(farthest, distance(part->body->position(), rider.head().position()));
        return farthest;
    };
    EXPECT_LT(peakOf(reach, 5), 85); // the rider is about 90 px tall
    // The crash must throw the rider onwards; after a death the bike's position is that of the
    // head.
    EXPECT_GT(bike().x, crashX + 50);
    EXPECT_NEAR(bike().y, -20, 15);
    EXPECT_LT(rider.head().velocity().length(), 2);
}

TEST_F(Feel, AHundredCrashesRevivesAndRestartsLeaveTheBikeAsItWasBuilt) {
    onFlat({record("SpikesE", R"("x": 5000, "y": -12, "rotation": 0)")});
    // Repeats one fixed ride and returns its measurements, so that a trace left in the rig shows
    // up as a different result.
    const auto trial = [&] {
        ride(1);
        run(1);
        ride(1, -1);
        run(0.2);
        return std::array{bike().x, bike().y, pitch(), headOnFrame().x, headOnFrame().y, bike().compound.mass()};
    };
    const auto asBuilt = trial();

    for (int i = 0; i < 100; ++i) {
        // Varies throttle and lean, and below the place, angle and waiting time, so that the
        // resets interrupt crashes at different stages, from 0 to 39 frames in.
        ride(i % 3 - 1, i % 2);
        place({i % 2 ? 5000.0 : 0.0, -130}, 170 + i % 20);
        ASSERT_TRUE(runUntil([&] { return bike().dead; })) << i;
        runFrames(i % 40);
        // Two revives alternate with two restarts. The last pass, i = 99, is a restart, so the
        // final trial begins at the start line as the first did.
        i % 4 < 2 ? bike().review() : restart();
    }
    ride(0);
    // The same settling time that the fixture allows after building, which makes the two trials
    // comparable.
    run(0.7);
    const auto afterwards = trial();
    for (std::size_t i = 0; i < asBuilt.size(); ++i)
        EXPECT_NEAR(afterwards[i], asBuilt[i], 0.5) << i;
}

} // namespace
} // namespace vrombo
