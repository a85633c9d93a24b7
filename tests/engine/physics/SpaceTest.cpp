/*
 * Checks what a space tells its listeners and what it answers to queries. The listener tests share
 * a fixture with a sensor zone and a log of begin and end events for tagged bodies, so the order
 * of events can be compared as one string. The query tests look up bodies under a point or along a
 * ray, with and without a filter. Events come out of stepping, while queries need no step.
 */
#include "Scene.h"

#include <gmock/gmock.h>

#include <string>

namespace vrombo::physics {
namespace {

using enum InteractionEvent;
using testing::ElementsAre;

constexpr Tags MOVER = Tags::single(0);
constexpr Tags ZONE = Tags::single(1);
// All pairs are zero, so a shape with it interacts with nothing, and a query with a plain Filter
// passes it by.
constexpr Filter NOTHING{{0, 0}, {0, 0}, {0, 0}};

struct Listeners : PhysicsTest {
    // The members below are built before this body runs, so zone already exists and is in the
    // space.
    Listeners() {
        zone->addTags(ZONE);
        listen(Begin, [this](const Interaction&) { events += "begin "; });
        listen(End, [this](const Interaction&) { events += "end "; });
    }

    void listen(InteractionEvent event, std::function<void(const Interaction&)> handle) {
        space.addListener({event, InteractionType::Sensor, MOVER, ZONE, std::move(handle)});
    }

    BodyPtr mover(Vec2 position, const ShapeDef& def = {}) {
        BodyPtr body = crate(position, def);
        body->addTags(MOVER);
        return body;
    }

    BodyPtr zone = box(BodyType::Static, {}, 100, 100, {.sensor = true});
    std::string events;
};

TEST_F(Listeners, ABodyOfManyShapesBeginsAndEndsOnceAndAFilteredOneNever) {
    const BodyPtr body = mover({0, -200});
    // Five boxes in a column from -210 to -110 fall through the zone one after another, yet count
    // as one body. In 1 s they drop 700 and leave it completely.
    for (int i = 1; i < 5; ++i)
        body->addBox(20, 20, {}, {0, i * 20.0});
    // Its sensor filter keeps it from the zone, so the next listener must hear of no other body
    // than the first.
    mover({30, -200}, {.filter = {.sensor = {1, 0}}});
    listen(Begin, [&](const Interaction& interaction) { EXPECT_EQ(&interaction.first, body.get()); });
    run(1);
    EXPECT_EQ(events, "begin end ");
}

TEST_F(Listeners, AnInteractionLastsThroughSleepAndEndsWhenABodyLeavesTheSpace) {
    floor();
    const BodyPtr body = mover({0, -10});
    int ongoing = 0;
    listen(Ongoing, [&](const Interaction&) { ++ongoing; });
    run(2);
    ASSERT_TRUE(body->isSleeping());
    crate({0, -60}); // wakes it in the middle of a step
    run(3);
    EXPECT_EQ(events, "begin ");
    // 2 s and 3 s make 600 steps, so one event came in each: in the first step too, and while the
    // body slept.
    EXPECT_EQ(ongoing, 600);

    // The zone goes while the body stays where it was, so the end comes from the removal and not
    // from any motion.
    space.remove(*zone);
    run(2);
    EXPECT_EQ(events, "begin end ");
    space.add(*zone);
    run(STEP);
    EXPECT_EQ(events, "begin end begin ");
}

TEST_F(Listeners, ABodyInASensorIsHeardAsSoonAsItGetsATagOrAListenerThatNamesIt) {
    floor();
    const BodyPtr body = crate({0, -10});
    const BodyPtr other = crate({30, -10});
    run(0.5);
    EXPECT_EQ(events, "");

    // The overlap is old, but to the listener it is new, so it begins in the next step.
    body->addTags(MOVER);
    run(STEP);
    EXPECT_EQ(events, "begin ");

    constexpr Tags OTHER = Tags::single(2);
    other->addTags(OTHER);
    space.addListener({Begin, InteractionType::Sensor, OTHER, ZONE, [&](const Interaction&) { events += "other "; }});
    run(STEP);
    // The new listener hears only the body it names, and the first body does not begin again.
    EXPECT_EQ(events, "begin other ");
}

TEST_F(Listeners, MayRemoveAddSwitchAndQuery) {
    const BodyPtr lamp = crate({500, 0});
    PivotJoint hook(space.world(), *lamp, {500, 0});
    mover({-20, -100});
    mover({20, -100});
    listen(Begin, [&](const Interaction& interaction) {
        // The first body is removed twice on purpose: the second time must do nothing. Its
        // position is still read afterwards, so a removed body has to live until the event has
        // been handled.
        for (Body* body : {&interaction.first, &interaction.first, &interaction.second})
            space.remove(*body);
        crate({1000 + interaction.first.position().x, 0});
        hook.setActive(false);
        EXPECT_EQ(space.rayCast({{400, 0}, {1, 0}, 200}).value().body, lamp.get());
    });
    // Only the space holds the zone now, so its removal in the listener lets go of the last
    // lasting handle.
    zone.reset();
    run(1);
    // Both movers reach the zone in the same step. The second begin is still delivered, though the
    // first one's listener has already removed the zone.
    EXPECT_EQ(events, "begin begin end end ");
    // The lamp and one new crate from each of the two begins.
    EXPECT_EQ(space.bodies().size(), 3U);
    // The lamp falls because the listener switched its hook off.
    EXPECT_GT(lamp->position().y, 100);
}

TEST_F(Listeners, ACollisionBeginsWithItsImpulse) {
    space.setGravity({});
    floor();
    const BodyPtr body = mover({500, -30});
    body->setVelocity({0, 300});
    std::vector<double> impulses;
    space.addListener({Begin, InteractionType::Collision, MOVER, Tags::anyBody(),
                       [&](const Interaction& hit) { impulses.push_back(hit.normalImpulse); }});
    run(0.2);
    // Without gravity the only impulse is the one that stops the body: its mass times the 300 it
    // had.
    EXPECT_THAT(impulses, ElementsAre(testing::DoubleNear(body->mass() * 300, 0.1)));
}

TEST_F(Listeners, AContactThatWakesUpLeavesTheImpulsesOfOthersAlone) {
    floor();
    const BodyPtr neighbour = mover({300, -10});
    const BodyPtr sleeper = mover({500, -30}); // lands second
    std::vector<double> impulses;
    space.addListener({Begin, InteractionType::Collision, MOVER, Tags::anyBody(),
                       [&](const Interaction& hit) { impulses.push_back(hit.normalImpulse); }});
    run(2);
    ASSERT_TRUE(sleeper->isSleeping());
    space.remove(*neighbour);
    impulses.clear();

    // It starts 20 from the sleeper and 4 above the floor. At 600 it hits the sleeper after 0.03
    // s, well before it can land.
    const BodyPtr bullet = crate({460, -14});
    bullet->setVelocity({600, 0});
    run(0.1);
    // Holding a body up takes only 1400 / 120, about 12 times its mass, in a step, so 200 times
    // the mass tells the blow from the support.
    EXPECT_GT(impulses.at(0), bullet->mass() * 200) << "the blow, and not the floor's support";
}

using Queries = PhysicsTest;

TEST_F(Queries, APointFindsEveryKindOfShapeOldestBodyFirst) {
    const BodyPtr rope = crate({}, {.filter = NOTHING});
    const BodyPtr trigger = box(BodyType::Static, {}, 50, 50, {.filter = NOTHING, .sensor = true});
    const BodyPtr solid = ball({5, 0}, 10);
    // The point lies in both circles, but the body may be listed only once.
    solid->addCircle(12);
    // The centre is 12.7 away, more than the radius, while the square around the circle reaches
    // from -1 to 19.
    ball({9, 9}, 10); // only its bounds hold the point
    space.remove(*rope);
    // Added again last, the rope still comes first: age counts from a body's creation and not from
    // its entry into the space.
    space.add(*rope);

    std::vector<Body*> found;
    space.bodiesUnderPoint({}, found);
    EXPECT_THAT(found, ElementsAre(rope.get(), trigger.get(), solid.get()));
    // The list still holds the last result, which the call must replace and not extend.
    space.bodiesUnderPoint({}, found, Filter{});
    EXPECT_THAT(found, ElementsAre(solid.get()));
    // The query has to see the new place without a step in between.
    solid->setPosition({300, 0});
    space.bodiesUnderPoint({300, 0}, found);
    EXPECT_THAT(found, ElementsAre(solid.get()));

    // A body that comes back after a clear is still older than one made since, and is found once.
    space.clear();
    const BodyPtr newcomer = ball({300, 0}, 5);
    space.add(*solid);
    space.bodiesUnderPoint({300, 0}, found);
    EXPECT_THAT(found, ElementsAre(solid.get(), newcomer.get()));
}

TEST_F(Queries, ARayStopsAtTheNearestSolidWithinReach) {
    crate({}); // it starts in this one
    box(BodyType::Static, {50, 0}, 20, 20, {.sensor = true});
    box(BodyType::Static, {80, 0}, 20, 20)->shapes().front()->setFluid({});
    const BodyPtr ghost = ball({120, 0}, 10, {.filter = NOTHING});
    const BodyPtr wall = box(BodyType::Static, {210, 0}, 20, 200);

    // With no filter given, the ray passes the crate it starts in, the sensor and the fluid, and
    // stops at the ghost.
    EXPECT_EQ(space.rayCast({{}, {5, 0}, 500}).value().body, ghost.get());
    // The wall's near face is at 210 - 10 = 200, just out of reach of 199.
    EXPECT_FALSE(space.rayCast({{}, {5, 0}, 199}, Filter{}));
    const RayHit hit = space.rayCast({{}, {5, 0}, 500}, Filter{}).value();
    EXPECT_EQ(hit.body, wall.get());
    // The direction has length 5, yet the distance is 200 and not 40: it is measured in the units
    // of the world.
    EXPECT_NEAR(hit.distance, 200, 1e-9);
    EXPECT_NEAR(hit.point.x, 200, 1e-9);
    EXPECT_EQ(hit.normal, (Vec2{-1, 0}));
}

} // namespace
} // namespace vrombo::physics
