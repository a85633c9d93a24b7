/*
 * Checks single bodies, stacks and fluids against results worked out by hand from mass, gravity
 * and time. Bodies come from the scene's helpers, run() steps the space, and the tests then read
 * position, velocity or contacts. The y axis points down, so a body resting on the floor has a
 * negative y. Later tests feed in bad values, destroy the objects in different orders and compare
 * whole runs for exact equality.
 */
#include "Scene.h"
#include "base/Error.h"
#include "base/Math.h"
#include "base/Polygon.h"
#include "engine/physics/Compound.h"

#include <algorithm>
#include <limits>

namespace vrombo::physics {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, AConcaveOutlineHasTheMassOfItsAreaAndAlignsInPlace) {
    const BodyPtr body = Body::create(BodyType::Dynamic, {100, 100}, PI / 2);
    body->addPolygon(Polygon{{0, 0}, {0, 40}, {40, 40}, {40, 20}, {20, 20}, {20, 0}}, {.material = {.density = 2}});
    EXPECT_GE(body->shapes().size(), 2U);
    // The outline is three squares of 20 x 20, so 1200 units of area at density 2 make 2.4: mass
    // is area times density over 1000.
    EXPECT_NEAR(body->mass(), 2.4, 1e-9);
    // The first term is the three squares turning about their own centres, m * 20 * 20 / 6. The
    // second moves them to the common centroid (50/3, 70/3), where the squared distances of their
    // centres add up to 1600/3.
    EXPECT_NEAR(body->inertia(), 2.4 * 400 / 6 + 0.8 * 1600 / 3, 1e-6);

    const Vec2 corner = body->localToWorld(body->shapes()[0]->vertices()[0]);
    // Moves the body's origin to its centre of mass and shifts the shapes back by as much, so no
    // vertex moves in the world. Turned by a quarter, the local centroid (50/3, 70/3) becomes
    // (-70/3, 50/3).
    body->align();
    EXPECT_LT(distance(body->position(), {100 - 70.0 / 3, 100 + 50.0 / 3}), 1e-9);
    EXPECT_LT(distance(body->localToWorld(body->shapes()[0]->vertices()[0]), corner), 1e-9);
}

TEST_F(Bodies, TorquePersistsAndAHeldBodyIgnoresEverything) {
    const BodyPtr body = crate({0, -10});
    // Set once, yet it must act in all 120 steps: an angular acceleration of 3 for one second
    // gives a speed of 3.
    body->setTorque(body->inertia() * 3);
    run(1);
    EXPECT_NEAR(body->angularVelocity(), 3, 1e-9);

    floor();
    body->setPose({0, -5}, 0); // in the floor, which cannot push it out
    body->setAllowMovement(false);
    body->setAllowRotation(false);
    // Applied 95 above the centre, this would both push and spin a free body.
    body->applyImpulse({500, 0}, {0, -100});
    run(1);
    EXPECT_EQ(body->position(), (Vec2{0, -5}));
    EXPECT_EQ(body->rotation(), 0);

    // Free to move again, the crate is pushed out of the 5 units it was sunk, until its centre
    // lies at -10. Its rotation stays locked.
    body->setAllowMovement(true);
    run(1);
    EXPECT_NEAR(body->position().y, -10, 0.3);
}

TEST_F(Bodies, FrictionIsStaticAtRestDynamicInASlideAndFollowsANewMaterial) {
    floor({.material = {.dynamicFriction = 1, .staticFriction = 1}});
    const BodyPtr sled =
        box(BodyType::Dynamic, {0, -5}, 100, 10, {.material = {.dynamicFriction = 0.04, .staticFriction = 0.36}});
    run(0.5);
    // The frictions of two shapes combine as a geometric mean: sqrt(0.04 * 1) = 0.2 when sliding
    // and sqrt(0.36 * 1) = 0.6 at rest. A sideways pull of 0.4 of the weight is therefore held
    // until something starts the slide.
    space.setGravity({0.4 * GRAVITY, GRAVITY}); // between the mean frictions, 0.2 and 0.6
    run(1);
    EXPECT_NEAR(sled->position().x, 0, 0.1);

    sled->setVelocity({100, 0});
    run(1);
    // The pull of 0.4 less the sliding friction of 0.2 leaves 0.2 of gravity, so 100 grows to 380.
    EXPECT_NEAR(sled->velocity().x, 100 + 0.2 * GRAVITY, 2);

    sled->shapes().front()->setMaterial(Material{}.withFriction(0));
    run(1);
    // Without friction the whole 0.4 is added to the 0.2 already gained. The new material must
    // reach a contact that already exists.
    EXPECT_NEAR(sled->velocity().x, 100 + 0.6 * GRAVITY, 2);
}

TEST_F(Bodies, ABallBouncesByItsElasticityAndIsSlowedByRollingFriction) {
    const ShapeDef rubber{.material = {.elasticity = 0.5, .rollingFriction = 0.03}};
    floor(rubber);
    const BodyPtr rolling = ball({0, -10}, 10, rubber);
    rolling->setVelocity({200, 0});
    // 20 radians a second at radius 10 is a rim speed of 200, so the ball rolls without slipping
    // from the start.
    rolling->setAngularVelocity(20);
    const BodyPtr falling = ball({-100, -410}, 10, rubber);
    double rebound = 0;
    run(1, [&] { rebound = std::max(rebound, -falling->velocity().y); });
    // The ball falls 400 before it touches, arriving at about 1058 after 0.76 s, and keeps half of
    // that. The largest upward speed is recorded because gravity slows the ball at once.
    EXPECT_NEAR(rebound, 0.5 * std::sqrt(2 * GRAVITY * 400), 10);
    // A rolling disc resists like one and a half times its mass, since its spin must change too.
    // The loss is 0.03 * 1400 / 1.5 = 28.
    EXPECT_NEAR(rolling->velocity().x, 200 - 0.03 * GRAVITY / 1.5, 2);
}

TEST_F(Bodies, AStackOfBarrelsSleepsAndWakesWhenItsSupportGoes) {
    const BodyPtr support = floor();
    Polygon octagon;
    for (int i = 0; i < 8; ++i)
        octagon.push_back(Vec2::polar((i + 0.5) * PI / 4, 20));
    BodyPtr top;
    for (int i = 0; i < 5; ++i) {
        top = Body::create(BodyType::Dynamic, {i % 2 * 1.0, -19 - i * 38.0});
        top->addPolygon(octagon);
        space.add(*top);
    }
    run(4);
    EXPECT_TRUE(space.awakeBodies().empty());
    // Five barrels put the top centre nine of those half heights above the floor, at about -166.
    // They start slightly apart and out of line, so the stack has to settle first.
    EXPECT_NEAR(top->position().y, -9 * 20 * std::cos(PI / 8), 2);
    ASSERT_EQ(top->contacts().size(), 1U);
    EXPECT_NEAR(top->contacts()[0].normal.y, -1, 1e-3);
    // The contact of a resting body gives back in each step what gravity adds in it: mass *
    // gravity * step.
    EXPECT_NEAR(top->contacts()[0].normalImpulse, top->mass() * GRAVITY * STEP, 0.1);

    space.remove(*support);
    run(1);
    // Removing the support must wake the sleeping stack. A free fall of 1 s covers 700, from -166
    // to about 534.
    EXPECT_GT(top->position().y, 400);
}

TEST_F(Bodies, ALightBodyFloatsAtItsDensityAndAHeavyOneSinksAtItsTerminalSpeed) {
    // The top of the pool lies at y = 0, and it is deep enough for the stone's 8 seconds of
    // sinking.
    const BodyPtr pool = box(BodyType::Static, {0, 5000}, 1000, 10000);
    pool->shapes().front()->setFluid({.density = 2, .viscosity = 8});
    const BodyPtr raft = box(BodyType::Dynamic, {-200, -50}, 100, 20, {.material = {.density = 0.5}});
    raft->setRotation(0.3);
    const BodyPtr stone = ball({200, 50}, 10, {.material = {.density = 4}});
    const BodyPtr pebble = ball({300, 50}, 10, {.material = {.density = 2.05}}); // too slow to be seen to move
    run(8);
    EXPECT_NEAR(raft->position().y, -5, 0.2); // a quarter of it under water
    EXPECT_NEAR(raft->rotation(), 0, 0.01);
    // The speed settles where drag balances the weight left after buoyancy: 1400 * 2 / 8 = 350 for
    // the stone and 8.75 for the pebble, which must not be put to sleep for being slow.
    EXPECT_NEAR(stone->velocity().y, GRAVITY * (4 - 2) / 8, 10);
    EXPECT_NEAR(pebble->velocity().y, GRAVITY * (2.05 - 2) / 8, 0.5);
}

TEST_F(Bodies, OnlyAContinuousWheelNeverPassesThroughAThinPlank) {
    box(BodyType::Static, {}, 100000, 10);
    for (const bool continuous : {false, true}) {
        int through = 0;
        // At 5000 a wheel falls about 41.7 in a step, so 42 start heights one unit apart try the
        // places in a step at which it can meet the plank.
        for (int phase = 0; phase < 42; ++phase) {
            const BodyPtr wheel = ball({0, -100.0 - phase}, 18);
            wheel->setContinuous(continuous);
            wheel->setVelocity({1000, 5000});
            run(0.2);
            through += wheel->position().y > 0;
            space.remove(*wheel);
        }
        // Without the continuous flag some wheels must get through, which proves that the speed is
        // a real trial. With it none may.
        EXPECT_EQ(through > 0, !continuous);
    }
}

TEST_F(Bodies, NothingTripsOverTheSeamsOfAFlushFloor) {
    const ShapeDef ice{.material = Material{}.withFriction(0)};
    for (int i = -1; i < 40; ++i)
        box(BodyType::Static, {i * 53.0, 50}, 53, 100, ice);
    // Both start 0.2 deep in the floor, so they touch it from the first step and could catch on
    // the side of the next tile.
    const BodyPtr movers[] = {ball({0, -17.8}, 18, ice), crate({50, -9.8}, ice)};
    for (const BodyPtr& mover : movers)
        mover->setVelocity({900, 0});
    run(2, [&] {
        for (const BodyPtr& mover : movers)
            ASSERT_LT(distance(mover->velocity(), {900, 0}), 5) << mover->position().x;
    });
}

TEST_F(Bodies, AKinematicBodyCarriesWithoutYielding) {
    const BodyPtr lift = box(BodyType::Dynamic, {0, 5}, 200, 10);
    const BodyPtr load = crate({50, -10}, {.material = {.density = 100}});
    // The type changes while the body is already in the space. A dynamic lift would sink and tip
    // under the heavy load, which lies off its centre.
    lift->setType(BodyType::Kinematic);
    lift->setVelocity({0, -50});
    run(2);
    // From 5, two seconds at -50 lead to -95. The lift's top is then at -100, and the load's
    // centre 10 above that.
    EXPECT_NEAR(lift->position().y, -95, 1e-6);
    EXPECT_NEAR(load->position().y, -110, 0.5);
}

TEST_F(Bodies, BadInputIsAnErrorThatLeavesTheSpaceSound) {
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    const BodyPtr body = crate({});
    // In order: no points, too few, all on one line, an outline that crosses itself, a coordinate
    // that is not a number, and sizes whose product overflows a double.
    for (const Polygon& outline : {Polygon{},
                                   {{0, 0}, {10, 0}},
                                   {{0, 0}, {10, 0}, {20, 0}},
                                   {{0, 0}, {10, 10}, {10, 0}, {0, 20}},
                                   {{0, 0}, {10, 0}, {0, NOT_A_NUMBER}},
                                   {{0, 0}, {1e200, 0}, {0, 1e200}}})
        EXPECT_THROW(body->addPolygon(outline), Error);
    EXPECT_THROW(body->addBox(0, 10), Error);
    EXPECT_THROW(body->addCircle(-1), Error);
    EXPECT_THROW(body->addCircle(1, {.material = {.density = 0}}), Error);
    EXPECT_THROW(body->setPosition({NOT_A_NUMBER, 0}), Error);
    EXPECT_THROW(body->applyImpulse({1, 1}, {NOT_A_NUMBER, 0}), Error);
    // A dynamic body without a shape has no mass to move.
    EXPECT_THROW(space.add(*Body::create(BodyType::Dynamic)), Error);
    EXPECT_THROW(space.rayCast({{}, {}, 10}), Error);
    EXPECT_THROW(space.setGravity({0, 1e308}), Error); // finite, but a step's speed would overflow
    EXPECT_THROW(PivotJoint(*body, *body, {}), Error);
    // The lower limit lies above the upper one.
    EXPECT_THROW(AngleJoint(space.world(), *body, 1, 0), Error);
    EXPECT_THROW(MotorJoint(space.world(), *body, NOT_A_NUMBER), Error);

    // The refused calls must leave nothing behind: the crate keeps its one shape, has no joints,
    // and falls as if they had not been made.
    EXPECT_EQ(body->shapes().size(), 1U);
    EXPECT_TRUE(body->joints().empty());
    run(1);
    EXPECT_NEAR(body->velocity().y, GRAVITY, 1e-6);
}

TEST(PhysicsLifetimes, BodiesJointsCompoundsAndTheSpaceMayGoInAnyOrder) {
    // Must start sorted, as next_permutation then goes through all 120 orders before it reports
    // the end.
    std::array order{0, 1, 2, 3, 4};
    do {
        auto scene = std::make_unique<Scene>();
        scene->floor();
        auto compound = std::make_unique<Compound>();
        BodyPtr a = scene->crate({0, -10});
        BodyPtr b = scene->crate({30, -10});
        compound->add(*a);
        scene->space.add(*compound);
        auto joint = std::make_unique<PivotJoint>(*a, *b, Vec2{15, -10});
        scene->run(1.5); // until they sleep
        const std::function<void()> drops[] = {[&] { scene.reset(); }, [&] { compound.reset(); },
                                               [&] { joint.reset(); }, [&] { a.reset(); }, [&] { b.reset(); }};
        for (const int i : order) {
            drops[i]();
            if (scene) {
                scene->run(0.05);
                // The compound takes body a out of the space when it goes, and the joint then no
                // longer counts. Dropping the handles a and b changes nothing, since the space
                // still holds the bodies.
                EXPECT_EQ(scene->space.jointCount(), joint && compound ? 1 : 0);
            }
        }
    } while (std::ranges::next_permutation(order).found);
}

TEST(PhysicsDeterminism, TheSameInputsGiveTheSameRunInANewSpaceAndInAClearedOne) {
    const auto avalanche = [](Scene& scene) {
        scene.floor();
        for (int i = 0; i < 60; ++i)
            i % 2 ? scene.crate({i % 7 * 9.0, -30.0 * i}) : scene.ball({i % 5 * 11.0, -30.0 * i}, 12);
        scene.run(2);
        // A removal halfway makes the test cover the order in which bodies are kept afterwards.
        scene.space.remove(*scene.space.bodies()[7]);
        scene.run(3);
        std::vector<Vec2> places;
        for (const BodyPtr& body : scene.space.bodies())
            places.push_back(body->position());
        return places;
    };
    Scene first;
    Scene second;
    const std::vector<Vec2> expected = avalanche(first);
    // Compared exactly, without a tolerance: one difference in the order of the sums would grow
    // through the pile.
    EXPECT_EQ(avalanche(second), expected);
    first.space.clear();
    // A cleared space must keep nothing that could influence the next run.
    EXPECT_EQ(avalanche(first), expected);
}

} // namespace
} // namespace vrombo::physics
