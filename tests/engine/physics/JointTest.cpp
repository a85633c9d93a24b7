/*
 * Checks joints by what the bodies they hold do under gravity, motors, blows and contradictory
 * limits. Joints are built from bodies already in the space, or from its fixed world body, and act
 * while they live and are active. Most expected values follow from formulas for springs, levers
 * and momentum. Joints held in a container sit in a deque or behind pointers, so that adding more
 * does not move them.
 */
#include "Scene.h"
#include "base/Math.h"

#include <deque>

namespace vrombo::physics {
namespace {

using Joints = PhysicsTest;

TEST_F(Joints, ASpringSwingsAtItsFrequencyAndSettlesByItsDampingRatio) {
    space.setGravity({});
    const Spring spring{.frequency = 0.5, .damping = 0.2};
    const BodyPtr bob = ball({120, 0}, 10);
    // Both limits are 100 and the bob starts at 120, so the spring is stretched by 20 and lets go
    // from rest.
    DistanceJoint joint(space.world(), *bob, {}, {}, 100, 100);
    joint.setSpring(spring);

    double time = 0;
    bool rising = false;
    std::vector<std::pair<double, double>> peaks;
    run(5, [&] {
        time += STEP;
        // exchange() returns the old direction and stores the new one, so this is true in the step
        // where outward motion turns inward, the far end of a swing. The start is not counted,
        // because the bob first moves in.
        if (std::exchange(rising, bob->velocity().x > 0) && !rising)
            peaks.emplace_back(time, bob->position().x - 100);
    });

    ASSERT_EQ(peaks.size(), 2U);
    // Damping lengthens the period: 2 s becomes 2 / 0.98, about 2.04 s. Peaks come near 2.04 and
    // 4.08 s, so 5 s hold exactly two, and their heights differ by a factor of e to the power
    // 1.28.
    const double slowdown = std::sqrt(1 - spring.damping * spring.damping);
    EXPECT_NEAR(peaks[1].first - peaks[0].first, 1 / (spring.frequency * slowdown), 0.03);
    // The integration itself damps a little.
    EXPECT_NEAR(std::log(peaks[0].second / peaks[1].second), 2 * PI * spring.damping / slowdown, 0.1);
}

TEST_F(Joints, ASpringWithPlayOnlyPushesBackFromItsLimits) {
    const BodyPtr bob = ball({0, 50}, 10);
    DistanceJoint rope(space.world(), *bob, {}, {}, 0, 100);
    rope.setSpring(Spring{.frequency = 2, .damping = 1});
    run(0.1);
    // At a distance of 50, between the limits 0 and 100, the bob falls freely.
    EXPECT_NEAR(bob->velocity().y, GRAVITY * 0.1, 1e-6);
    run(3);
    // At rest the stretch beyond 100 is gravity over the squared angular frequency: 1400 / (4 *
    // PI)^2, about 8.9. Damping of 1 brings it there without swinging.
    EXPECT_NEAR(bob->position().y, 100 + GRAVITY / std::pow(2 * PI * 2, 2), 0.1);
}

TEST_F(Joints, AMotorHoldsEvenASlowRateUnderLoad) {
    // The second rate turns the arm by only 0.008 in 4 s, so falling asleep or giving way a little
    // would show. The rate also sets the height, which keeps the two arms far apart.
    for (const double rate : {2.0, -0.002}) {
        const BodyPtr arm = box(BodyType::Dynamic, {100, rate * 1000}, 200, 20, {.material = {.density = 50}});
        const PivotJoint hinge(space.world(), *arm, {0, rate * 1000});
        const MotorJoint motor(space.world(), *arm, rate);
        run(4);
        // The tolerance is what the motor turns in two steps.
        EXPECT_NEAR(arm->rotation(), rate * 4, std::abs(rate) * 2 * STEP);
        EXPECT_LT(distance(arm->localToWorld({-100, 0}), {0, rate * 1000}), 0.2);
    }
}

TEST_F(Joints, ASlideStopsAtItsEndAndAWeldCarriesAnOffsetWeight) {
    const BodyPtr slider = crate({});
    // The direction has length 5 and need not be a unit vector: 100 along it ends at (60, 80).
    const LineJoint slide(space.world(), *slider, {}, {}, {3, 4}, 0, 100);
    // Checked after each step, so overshooting the end and coming back fails too.
    run(1, [&] { ASSERT_LE(slider->position().length(), 100.01); });
    EXPECT_LT(distance(slider->position(), {60, 80}), 0.01);

    const BodyPtr weight = crate({500, 0});
    const WeldJoint weld(space.world(), *weight, {500, 0}, {});
    // The weld was made with the mass at the centre. Moved 30 to the side, its weight also tries
    // to turn the crate, and the weld must resist that.
    weight->shapes().front()->setCentroid({30, 0});
    run(1);
    EXPECT_LT(distance(weight->worldCenterOfMass(), {530, 0}), 0.01);
}

TEST_F(Joints, ABlowToALightLinkMovesTheWholeAndDoesNotTearIt) {
    space.setGravity({});
    const BodyPtr link = crate({});
    const BodyPtr weight = crate({30, 0}, {.material = {.density = 24}});
    const PivotJoint hinge(*link, *weight, {15, 0});
    // The blow lies on the line through both centres and the hinge, so it causes no spin, and the
    // pair ends up sharing the momentum at one common speed.
    link->applyImpulse({-2000, 0}, {});
    run(0.1, [&] { ASSERT_NEAR(distance(link->position(), weight->position()), 30, 0.01); });
    EXPECT_NEAR(weight->velocity().x, -2000 / (link->mass() + weight->mass()), 0.01);
}

TEST_F(Joints, ABridgeOfTwentyPlanksCarriesABike) {
    std::deque<PivotJoint> hinges;
    Body* previous = &space.world();
    // With y pointing down this is a hanging arc, its lowest point 40 below the ends at (400, 40).
    const auto deck = [](int i) { return Vec2{i * 40.0, 40 * std::sin(PI * i / 20)}; };
    for (int i = 0; i < 20; ++i) {
        const BodyPtr plank =
            box(BodyType::Dynamic, lerp(deck(i), deck(i + 1), 0.5), 42, 12, {.material = {.density = 3}});
        // The plank must be turned before the hinge is made, as the hinge takes its anchors from
        // the pose the bodies have then.
        plank->setRotation((deck(i + 1) - deck(i)).angle());
        // Planks 42 long at steps of about 40 overlap their neighbours, so they must not collide
        // with them.
        hinges.emplace_back(*previous, *plank, deck(i)).setCollideBodies(false);
        // The raw pointer outlives the local handle because the space keeps the body.
        previous = plank.get();
    }
    hinges.emplace_back(*previous, space.world(), deck(20));
    const BodyPtr load = box(BodyType::Dynamic, {400, -40}, 80, 40, {.material = {.density = 4.5}});

    run(8);
    EXPECT_NEAR(load->position().y, 30, 25);
    EXPECT_LT(load->velocity().length(), 20);
    // The two anchors of a hinge are one point in the world, so their distance is how far the load
    // has pulled it apart.
    for (const PivotJoint& hinge : hinges)
        EXPECT_LT(distance(hinge.body1().localToWorld(hinge.anchor1()), hinge.body2().localToWorld(hinge.anchor2())),
                  1);
}

TEST_F(Joints, ABridgeLeftSwayingFallsAsleep) {
    std::vector<BodyPtr> planks;
    for (int i = 0; i < 12; ++i)
        planks.push_back(box(BodyType::Dynamic, {30 + i * 60.0, 0}, 60, 10));
    std::vector<std::unique_ptr<PivotJoint>> hinges;
    hinges.push_back(std::make_unique<PivotJoint>(space.world(), *planks.front(), Vec2{0, 0}));
    for (std::size_t i = 1; i < planks.size(); ++i)
        hinges.push_back(std::make_unique<PivotJoint>(*planks[i - 1], *planks[i], Vec2{i * 60.0, 0}));
    hinges.push_back(std::make_unique<PivotJoint>(*planks.back(), space.world(), Vec2{700, 0})); // slack
    planks[6]->applyImpulse({0, 2000}, planks[6]->position());

    run(30);
    EXPECT_TRUE(space.awakeBodies().empty());
    EXPECT_GT(planks[6]->position().y, 20); // it sags, and has not frozen where it began
}

TEST_F(Joints, ALoopWhoseLimitsContradictEachOtherStaysCalm) {
    const Vec2 corners[] = {{0, 0}, {10, -30}, {40, -40}, {60, -20}, {50, 0}};
    std::deque<PivotJoint> hinges;
    std::deque<AngleJoint> stops;
    Body* previous = &space.world();
    for (int i = 0; i < 5; ++i) {
        const ShapeDef ghost{.filter = {.collision = {0, 0}}};
        // The fifth link is the world itself, which closes the loop. The links do not collide, so
        // only the joints act on them.
        Body& link = i < 4 ? *crate(lerp(corners[i], corners[i + 1], 0.5), ghost) : space.world();
        hinges.emplace_back(*previous, link, corners[i]);
        // The five angles must add up to 0, yet each is held above it.
        stops.emplace_back(*previous, link, toRadians(3), toRadians(23));
        previous = &link;
    }

    run(1);
    const Vec2 settled = space.bodies()[1]->position();
    run(30, [&] {
        // Waking a link in each step keeps the loop from hiding a jitter by falling asleep.
        space.bodies().front()->wake();
        for (const BodyPtr& link : space.bodies())
            ASSERT_LT(link->velocity().length(), 5);
    });
    EXPECT_LT(distance(space.bodies()[1]->position(), settled), 2);
}

TEST_F(Joints, AJointHoldsOnlyWhileItIsActiveAndBothBodiesAreInTheSpace) {
    const BodyPtr hook = box(BodyType::Static, {}, 40, 40);
    const BodyPtr lamp = crate({});
    PivotJoint joint(*hook, *lamp, {});
    joint.setCollideBodies(false);
    // Starts from a lamp asleep on its hook, makes the change and tells whether the lamp then
    // fell. In half a second a free fall covers about 175. The first checks also prove that the
    // joint pulled the lamp back after the previous fall.
    const auto fallsAfter = [&](auto change) {
        run(2);
        EXPECT_TRUE(lamp->isSleeping());
        EXPECT_LT(lamp->position().length(), 0.01);
        change();
        run(0.5);
        return lamp->position().length() > 20;
    };

    EXPECT_TRUE(fallsAfter([&] { joint.setActive(false); }));
    joint.setActive(true);
    EXPECT_TRUE(fallsAfter([&] { space.remove(*hook); }));
    // A joint whose body has left does not count, but it is not lost: adding the hook again brings
    // it back.
    EXPECT_EQ(space.jointCount(), 0);
    space.add(*hook);
    EXPECT_FALSE(fallsAfter([&] { hook->setType(BodyType::Kinematic); }));
}

} // namespace
} // namespace vrombo::physics
