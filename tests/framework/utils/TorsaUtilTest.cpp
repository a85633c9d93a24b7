/*
 * Builds bodies with the utility's makers and checks their shape, mass, pose and removal, then the
 * vertex and angle helpers and the world that moves pictures along with bodies. Bands are compared
 * by area and centre, worked out by hand for each path. Expected values also fix the units, since
 * some makers take degrees and others radians.
 */
#include "framework/utils/TorsaUtil.h"

#include "base/Error.h"
#include "base/Math.h"
#include "base/Polygon.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Compound.h"
#include "framework/gamecore/GameObject.h"
#include "framework/gamecore/TorsaPhysics.h"
#include "framework/utils/MyMath.h"

#include <gtest/gtest.h>

namespace vrombo {
namespace {

using physics::BodyPtr;
using enum physics::BodyType;

BodyPtr band(const Polygon& path) {
    return TorsaUtil::createPatherBody({1000, 0}, path, 20, Dynamic, {}, {});
}

TEST(TorsaUtil, ABandKeepsItsThicknessThroughStraightJointsAndBendsEitherWay) {
    // In the last case the outer segments taper from 20 to 14.14 and cover about 1707 each, and
    // the middle one covers 1414. Together that is 4828, or 2000 + 2 * 1414.2.
    const struct {
        Polygon path;
        double area;
        Vec2 center;
    } cases[] = {
        {{{0, 0}, {100, 0}}, 2000, {50, 0}},
        {{{0, 0}, {40, 0}, {100, 0}}, 2000, {50, 0}},
        {{{0, 0}, {30, 40}, {60, 80}}, 2000, {30, 40}},
        // At the two right angles the band narrows to 20 cos 45.
        {{{0, 0}, {100, 0}, {100, 100}, {200, 100}}, 2000 + 2 * 1414.2, {100, 50}},
    };
    for (const auto& [path, area, center] : cases) {
        const BodyPtr body = band(path);
        EXPECT_EQ(body->shapes().size(), path.size() - 1);
        // The mass is a thousandth of the area, so an area of 2000 weighs 2.
        EXPECT_NEAR(body->mass() * 1000, area, 1);
        EXPECT_LT(distance(body->position(), Vec2{1000, 0} + center), 1e-6);
    }
    // The middle segment is about 5.7 long, much shorter than the band is thick, and must still
    // give a valid shape.
    EXPECT_NO_THROW(band({{0, 0}, {100, 0}, {104, 4}, {104, 100}}));
    EXPECT_THROW(band({{0, 0}}), Error);
    EXPECT_THROW(band({{0, 0}, {0, 0}}), Error);
}

TEST(TorsaUtil, MakersTakeTheirAnglesAndSizesAsDocumented) {
    EXPECT_DOUBLE_EQ(TorsaUtil::createRectBody(Static, {}, false, 10, 10, {}, 90)->rotation(), PI / 2);
    const BodyPtr barrel = TorsaUtil::createRegularBody(Dynamic, {}, false, 40, 20, 8);
    EXPECT_LT(distance(barrel->shapes()[0]->vertices()[0], {20, 0}), 1e-9);
    // Eight corners lie 45 degrees apart on an ellipse with half-axes 20 and 10, so corner 2 is a
    // quarter turn from corner 0.
    EXPECT_LT(distance(barrel->shapes()[0]->vertices()[2], {0, 10}), 1e-9);
}

TEST(TorsaUtil, ResetKeepsTheVelocityAndDisposeLeavesNothingBehind) {
    physics::Space space;
    physics::Compound compound;
    const BodyPtr body = TorsaUtil::createCircleBody(Dynamic, {}, false, 5, {1, 2}, 3, physics::Tags::single(0));
    compound.add(*body);
    space.add(compound);
    TorsaUtil::setupStartPos(*body);
    body->setVelocity({100, 0});
    body->setAngularVelocity(5);
    space.step(1);

    TorsaUtil::resetStartPos(*body);
    EXPECT_EQ(body->position(), (Vec2{1, 2}));
    // The circle's angle comes back as the 3 it was given, in radians, unlike the rectangle's 90
    // degrees above.
    EXPECT_EQ(body->rotation(), 3);
    EXPECT_EQ(body->velocity().x, 100);

    TorsaUtil::disposeBody(*body);
    // A second disposal must be harmless, when the body is already out of the space and the
    // compound.
    TorsaUtil::disposeBody(*body);
    EXPECT_TRUE(space.bodies().empty() && compound.bodies().empty());
    EXPECT_EQ(body->tags(), physics::Tags{});
    EXPECT_FALSE(body->userData.find<StartPose>());
}

TEST(MyMath, VerticesAreRoundedHalvesUpThenTurnedAndMadeAbsolute) {
    const Polygon points = MyMath::normalizeVertices(Polygon{{10, 0.4}, {-2.5, 2.5}}, {100, 50}, 90);
    // (10, 0.4) rounds to (10, 0), turns to (0, 10) and moves to (100, 60). The other point rounds
    // to (-2, 3), turns to (-3, -2) and ends at (97, 48).
    EXPECT_LT(distance(points[0], {100, 60}), 1e-9);
    EXPECT_LT(distance(points[1], {97, 48}), 1e-9);
    // A single turn is added, so -10 becomes about -3.72 and stays negative.
    EXPECT_DOUBLE_EQ(MyMath::normalizeAngle(-10), 2 * PI - 10);
}

TEST(TorsaPhysics, OnlyTheFirstPictureOfADynamicBodyFollowsIt) {
    TorsaPhysics world;
    GameObject objects[2];
    for (GameObject& object : objects) {
        // The first object gets the dynamic body and the second a kinematic one. Both have the
        // same velocity, so a difference in their pictures comes from the type.
        object.body = TorsaUtil::createCircleBody(&object == objects ? Dynamic : Kinematic, {}, true, 5, {}, -7);
        object.body->setVelocity({60, 0});
        object.graphic = std::make_shared<Sprite>();
        object.graphicEx = std::make_shared<Sprite>();
        object.body->userData.get<BodyGraphic>() = {object.graphic, object.graphicEx};
        world.add(object);
    }
    world.update(0.5);
    EXPECT_DOUBLE_EQ(objects[0].graphic->x, 30);
    EXPECT_DOUBLE_EQ(objects[0].graphic->rotation, 2 * PI - 7);
    EXPECT_EQ(objects[0].graphicEx->x, 0);
    EXPECT_EQ(objects[1].graphic->x, 0);

    world.release();
    EXPECT_TRUE(TorsaPhysics::space().bodies().empty());
    EXPECT_FALSE(objects[0].body->userData.find<BodyGraphic>());
}

} // namespace
} // namespace vrombo
