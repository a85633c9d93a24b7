/*
 * Checks how createGroundBody turns a drawn line into solid shapes. The first test compares the
 * number of shapes and one computed corner, the others cast rays at the finished body or pass
 * lines that give no body at all. The y axis points down, so the solid lies below a line drawn
 * from left to right.
 */
#include "base/Error.h"
#include "base/Math.h"
#include "base/Polygon.h"
#include "base/Random.h"
#include "engine/physics/Space.h"
#include "game/race/physics/PhysicUtil.h"

#include <gtest/gtest.h>

namespace vrombo {
namespace {

using PhysicUtil::createGroundBody;

// With a direction each point is moved straight along it: (200, -100) moved down by 128 gives
// (200, 28). Without one a joint moves along the middle between its two normals: 90 and 45 degrees
// give the 67.5 of the rise. In the hump the ends lean inwards with a slope of 2 and meet at x =
// 40, y = 80, short of the full depth.
TEST(GroundBody, RunsAreCutAtLeftTurnsAndExtrudedIntoTheSolid) {
    const struct {
        const char* name;
        Polygon line;
        std::optional<double> direction;
        std::size_t shapes;
        Vec2 corner; // which some shape must have
    } cases[] = {
        {"flat", {{0, 0}, {200, 0}}, {}, 1, {200, 128}},
        {"rise", {{0, 0}, {100, 0}, {200, -100}}, {}, 2, Vec2{100, 0} + Vec2::polar(toRadians(67.5), 128)},
        {"fall", {{0, 0}, {100, 0}, {200, 100}}, {}, 1, Vec2{200, 100} + Vec2::polar(toRadians(135), 128)},
        {"directed", {{0, 0}, {100, 0}, {200, -100}}, PI / 2, 2, {200, 28}},
        {"short hump, whose ends stop where they cross", {{0, 0}, {40, -20}, {80, 0}}, {}, 1, {40, 80}},
    };
    const Vec2 origin{500, 300};
    for (const auto& [name, line, direction, shapes, corner] : cases) {
        const physics::BodyPtr body = createGroundBody(origin, line, 128, direction);
        double nearest = INFINITY;
        for (const auto& shape : body->shapes())
            for (const Vec2 vertex : shape->vertices())
                nearest = std::min(nearest, distance(body->localToWorld(vertex), origin + corner));
        EXPECT_EQ(body->shapes().size(), shapes) << name;
        EXPECT_LT(nearest, 1e-6) << name;
        // The body's origin must be its centre of mass, wherever the line was drawn.
        EXPECT_LT(distance(body->position(), body->worldCenterOfMass()), 1e-6) << name;
    }
}

TEST(GroundBody, UnderANarrowPeakNoEndComesOutThroughTheOtherFlank) {
    const Polygon peak{{0, 0}, {20, -100}, {60, 200}};
    physics::Space space;
    space.add(*createGroundBody({}, peak));
    for (const double y : {-80, -20, 15, 50}) {
        // The ray comes from the right, so anything sticking out of that flank would be hit too
        // early. At y = 50 the flank itself is at 20 + 150 * 40 / 300 = 40.
        const auto hit = space.rayCast({{500, y}, {-1, 0}, 1000});
        ASSERT_TRUE(hit) << y;
        EXPECT_NEAR(hit->point.x, 20 + (y + 100) * 40 / 300, 1e-6) << y;
    }
}

TEST(GroundBody, NoAreaGivesNoBodyAndBadNumbersAnError) {
    EXPECT_FALSE(createGroundBody({}, Polygon{{5, 5}}));
    // A vertical line extruded downwards only slides along itself and encloses nothing.
    EXPECT_FALSE(createGroundBody({}, Polygon{{0, 0}, {0, 100}}, 128, PI / 2));
    EXPECT_THROW(createGroundBody({}, Polygon{{0, 0}, {NAN, 0}}), Error);
}

TEST(GroundBody, AnyRuggedLineIsSolidExactlyWhereItIsDrawn) {
    Random random;
    for (int round = 0; round < 200; ++round) {
        Polygon line{{0, 0}};
        for (int i = 0; i < 12; ++i)
            line.push_back(line.back() + Vec2::polar(toRadians(random.uniform(-35, 35)), random.uniform(30, 200)));
        physics::Space space;
        space.add(*createGroundBody({}, line));
        for (std::size_t i = 1; i < line.size(); ++i) {
            const Vec2 point = lerp(line[i - 1], line[i], random.uniform());
            const auto hit = space.rayCast({point - Vec2{0, 500}, {0, 1}, 1000});
            ASSERT_TRUE(hit);
            ASSERT_NEAR(hit->distance, 500, 1e-6) << "round " << round << ", segment " << i;
        }
    }
}

} // namespace
} // namespace vrombo
