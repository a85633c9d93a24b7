/*
 * Checks terrain and water three ways: as physics bodies, as drawn graphics and as camera paths.
 * The tests write a level as object records, let the fixture build it with or without a bike, step
 * the simulation and then look objects up by type to compare positions, bounds, visibility or
 * screenshot pixels. Several tests rebuild the level inside a loop, so objects are looked up again
 * after each build. Switches are worked through the world by the id that a record carries.
 */
#include "game/data/Themes.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/camera/CameraPaths.h"
#include "game/race/objects/DynamicBodyObject.h"
#include "game/race/terrain/GroundObject.h"
#include "game/race/terrain/PlankObject.h"
#include "game/race/terrain/ShaperObject.h"
#include "game/race/terrain/WaterObject.h"
#include "support/RaceFixture.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

const std::vector<Vec2> BLOCK{{0, 0}, {100, 0}, {100, 40}, {0, 40}};

// The text in `more` is spliced in straight after the id, so it must bring its own leading comma,
// as in `, "rotation": 90`. The id of 1 is what lets a test switch the water on with `activate(1,
// true)`.
ObjectRecord pool(const std::vector<Vec2>& outline, std::string_view more = "") {
    return record("WaterShaper", outline, fmt::format(R"("density": 2, "viscosity": 3, "id": 1{})", more));
}

class TerrainTest : public testing::Test {
protected:
    RaceFixture race;
};

TEST_F(TerrainTest, TurnedGroundIsSolidDrawnAndFollowedWhereItLies) {
    race.buildWithoutBike(levelOf({
        record("GroundPather", {{1000, 100}, {1000, -300.4}, {1200, -700}},
               R"("rotation": 90, "physic": 1, "shape": 1, "camera": 1, "cameraOffsetY": -50)"),
        record("BarrelE", R"("x": 1200, "y": 0)"),
    }));
    race.run(1);
    // The barrel is dropped at x = 1200, where only the turned line has ground: its first stretch
    // now lies flat at y = 100, and the barrel's centre rests 22 above that.
    EXPECT_NEAR(race.find<DynamicBodyObject>().body->position().y, 100 - 22, 1);
    // Turned by 90 degrees about its first point, the line runs through (1000, 100), (1400, 100)
    // and (1800, 300), with -300.4 taken as the whole pixel -300. At x = 1600 the slope is at y =
    // 200, and the camera offset of -50 makes 150. With the fraction kept the result would be
    // about 149.9 and miss the tolerance.
    EXPECT_NEAR(CameraPaths::instance().getPathPointXY(1600, 0).value(), 150, 1e-6);
    const Rect drawn = race.find<GroundObject>().graphic->bounds();
    EXPECT_NEAR(drawn.right(), 1800, 1e-6);
    EXPECT_NEAR(drawn.bottom(), 300 + 480, 1e-6);
}

TEST_F(TerrainTest, GroundOfNoThicknessHasNoBodyButIsDrawnAndFollowed) {
    // Zero and negative thickness must both build without a reported problem, leaving out the body
    // alone.
    for (const double thick : {0.0, -30.0}) {
        race.buildWithoutBike(levelOf({record(
            "GroundPather", {{0, 0}, {400, -100}},
            fmt::format(R"("physic": 1, "thick": {}, "shape": 1, "camera": 1, "cameraOffsetY": -50)", thick))}));
        ASSERT_THAT(race.report().problems(), testing::IsEmpty()) << thick;
        const GroundObject& line = race.find<GroundObject>();
        EXPECT_FALSE(line.body);
        EXPECT_TRUE(line.graphic);
        // Halfway along the line y is -50, and the camera offset takes off another 50.
        EXPECT_NEAR(CameraPaths::instance().getPathPointXY(200, -200).value(), -100, 1e-6);
    }
}

TEST_F(TerrainTest, NeighbouringFillsShareOneTextureGrid) {
    // Returns the same cut of the screen for whatever outlines it is given, so that two pictures
    // differ only through the fill.
    const auto picture = [&](const std::vector<std::vector<Vec2>>& outlines) {
        std::vector<ObjectRecord> records{startAt({-100, 100})};
        for (const auto& outline : outlines)
            records.push_back(
                record("LandscapeShaper", outline, R"("layer": 2, "graphic": 1, "physic": 1, "isStatic": 1)"));
        race.buildWithoutBike(levelOf(records));
        race.runFrames(1);
        return race.screenshot().cut(700, 300, 200, 100);
    };
    const Bitmap first = picture({{{-333, -222}, {900, -222}, {900, 400}, {-333, 400}}});
    // The two outlines start at different corners, 350 apart across and 123 down, and both cover
    // the cut. A texture laid from the outline's own corner would therefore be shifted between the
    // pictures.
    const Bitmap second = picture({{{17, -99}, {700, -99}, {700, 500}, {17, 500}}});
    int differing = 0;
    for (std::size_t i = 0; i < first.pixels().size(); ++i)
        differing += std::abs(first.pixels()[i].r - second.pixels()[i].r) > 3;
    EXPECT_EQ(differing, 0);
    // Guards the comparison above: a cut of one flat colour would match whatever the grid did.
    EXPECT_NE(std::ranges::count(first.pixels(), first.at(0, 0)), std::ssize(first.pixels()));
}

TEST_F(TerrainTest, EveryThemeHasTheTexturesOfItsGroundAndShapes) {
    // Indexed by theme number, so a new theme needs its own entry here. Theme 2 is the one
    // expected to report a missing picture.
    const std::set<std::string> lacking[] = {
        {}, {}, {"tile_bg"}, {}, {}, {},
    };
    for (int theme = 0; theme < LevelSettings::THEME_COUNT; ++theme) {
        std::vector<ObjectRecord> records{ground({{0, 0}, {99, 0}}), pool(BLOCK)};
        for (int layer = 0; layer < 8; ++layer)
            records.push_back(record("LandscapeShaper", BLOCK, fmt::format(R"("graphic": 1, "layer": {})", layer)));
        race.buildWithoutBike(levelOf(records, theme));
        EXPECT_EQ(race.report().missingPictures, lacking[theme]) << "theme " << theme;
    }
}

TEST_F(TerrainTest, AnOutlineMayCloseItselfExactlyOrNearly) {
    // The last point repeats the first, lies a few pixels off it to either side, or lies on the
    // closing edge.
    for (const Vec2 last : {Vec2{0, 0}, {-3, 3}, {3, 3}, {0, 5}}) {
        const std::vector<Vec2> ell{{0, 0}, {50, 0}, {50, 50}, {100, 50}, {100, 100}, {0, 100}, last};
        race.buildWithoutBike(levelOf({record("LandscapeShaper", ell, R"("physic": 1, "graphic": 1)")}));
        ASSERT_THAT(race.report().problems(), testing::IsEmpty()) << last.x << ", " << last.y;
        // The L covers 50 x 50 + 100 x 50 = 7500 square pixels, which gives a mass of 7.5. A last
        // point 3 px to the side changes the area by 150, or 0.15 in mass, which the tolerance
        // admits.
        EXPECT_NEAR(race.find<ShaperObject>().body->mass(), 7.5, 0.2);
    }
}

TEST_F(TerrainTest, ASwitchRemovesAShapeOrOnlyShowsAndHidesIt) {
    constexpr std::string_view SOLID = R"("physic": 1, "isStatic": 1, "graphic": 1, "id": 2)";
    race.buildWithoutBike(levelOf({record("LandscapeShaper", BLOCK, SOLID),
                                   record("LandscapeShaper", BLOCK, fmt::format(R"({}, "rem": false)", SOLID))}));
    const ShaperObject& removed = race.find<ShaperObject>(0);
    const ShaperObject& shown = race.find<ShaperObject>(1);
    EXPECT_TRUE(removed.graphic->visible && !shown.graphic->visible);

    for (const bool value : {true, false}) {
        race.world().activate(2, value);
        // Without `rem` set to false, either switch value takes away both the picture and the
        // body; the other shape keeps its body and only its picture follows the value.
        EXPECT_FALSE(removed.graphic->visible || removed.body->space());
        EXPECT_EQ(shown.graphic->visible, value);
        EXPECT_TRUE(shown.body->space());
        // The restart brings both shapes back, so the second value also starts from an untouched
        // level.
        race.restart();
    }
}

TEST_F(TerrainTest, WhatLiesAcrossTheTrackStopsKillsOrLetsPass) {
    enum Outcome { PASSES, STOPPED, KILLED };
    const auto strip = [](std::string_view members) {
        return record("DynamicPather", {{700, 20}, {700, -200}},
                      fmt::format(R"("physic": 1, "isStatic": 1, "shapeH": 60, {})", members));
    };
    const auto wall = [](std::string_view members) {
        return record("LandscapeShaper", {{680, -200}, {760, -200}, {760, 20}, {680, 20}},
                      fmt::format(R"("physic": 1, "isStatic": 1, {})", members));
    };
    // The last `wall` case shows that `plr` outweighs `ignore`: the same wall with `ignore` alone
    // lets the bike through.
    const std::pair<ObjectRecord, Outcome> cases[] = {
        {strip(R"("type": 0)"), STOPPED},
        {strip(R"("type": 3)"), PASSES},
        {strip(R"("type": 7)"), PASSES},
        {strip(R"("type": 4)"), KILLED},
        {strip(R"("type": 6)"), KILLED},
        {wall(R"("ignore": true)"), PASSES},
        {wall(R"("layer": 3)"), KILLED},
        {wall(R"("plr": true, "ignore": true)"), STOPPED},
        {record("SpikesE", R"("x": 700, "y": -12)"), KILLED},
        {pool({{680, -200}, {900, -200}, {900, 0}, {680, 0}}), KILLED},
    };
    for (const auto& [obstacle, outcome] : cases) {
        race.build(levelOf({ground({{0, 0}, {3000, 0}}), obstacle, startAt({560, -40})}));
        const BikeObject& bike = race.bike();
        // The throttle is open only below a speed of 100, so the bike meets the obstacle slowly.
        // The comma runs `ride` first and then yields the stop condition.
        race.runUntil([&] { return race.ride(bike.speed < 100), bike.dead || bike.x > 800; }, 3);
        // Death is tested first, so a bike killed beyond x = 800 still counts as killed. Stopped
        // means alive and short of 800 when the three seconds are up.
        EXPECT_EQ(bike.dead      ? KILLED
                  : bike.x > 800 ? PASSES
                                 : STOPPED,
                  outcome)
            << obstacle.className << " of type " << obstacle.params.integer("type", -1);
    }
}

TEST_F(TerrainTest, IvyHasATipAtEachEndExceptOnMars) {
    const ObjectRecord ivy = record("DynamicPather", {{0, 0}, {200, 0}}, R"("type": 4, "graphic": 1)");
    race.buildWithoutBike(levelOf({ivy}, Themes::JUNGLE));
    const auto tips = static_cast<Sprite&>(*race.find<PlankObject>().graphic).children();
    ASSERT_EQ(tips.size(), 2);
    // The strip is 200 long, so the tips must mirror each other about x = 100.
    EXPECT_DOUBLE_EQ(tips[0]->bounds().x, 200 - tips[1]->bounds().right());

    race.buildWithoutBike(levelOf({ivy}, Themes::MARS));
    EXPECT_EQ(static_cast<Sprite&>(*race.find<PlankObject>().graphic).numChildren(), 0);
}

TEST_F(TerrainTest, WaterFloatsABarrelAndRollsOnlyOnceSwitchedOn) {
    race.buildWithoutBike(
        levelOf({pool({{0, 0}, {600, 0}, {600, 400}, {0, 400}}), startAt({100, 0}),
                 record("BarrelE", R"("x": 5000, "y": -100)"), record("BarrelE", R"("x": 500, "y": -100)")}));
    const auto surface = [&] {
        const Bitmap strip = race.screenshot().cut(400, 490, 300, 40);
        return std::vector(strip.pixels().begin(), strip.pixels().end());
    };
    race.run(6);
    // Index 1 is the second barrel, the one over the pool; the first falls far outside it.
    EXPECT_NEAR(race.find<DynamicBodyObject>(1).body->position().y, 0, 3) << "half as dense, so half under";

    race.screenshot(); // the first drawing uploads the pictures, and may order a batch before it knows its opacity
    const auto still = surface();
    race.run(0.5);
    EXPECT_TRUE(surface() == still);
    race.world().activate(1, true);
    race.run(0.5);
    EXPECT_FALSE(surface() == still);
}

TEST_F(TerrainTest, WaterWithoutRoomForAWaveIsStillDrawn) {
    for (const double length : {10.0, 0.0, -100.0}) {
        // The last point keeps some area in the outline even at length 0, where the corners become
        // (0, 0), (0, 0), (0, 50) and (1, 90). The depth is 90 for all three lengths.
        race.buildWithoutBike(levelOf({pool({{0, 0}, {length, 0}, {length, 50}, {length / 2 + 1, 90}})}));
        race.world().activate(1, true);
        race.runFrames(2);
        const Rect drawn = race.find<WaterObject>().graphic->bounds();
        EXPECT_NEAR(drawn.height, 90, 2) << length;
    }
}

TEST_F(TerrainTest, TurnedWaterTakesItsBodyAndItsFarShoreAlong) {
    race.buildWithoutBike(levelOf({pool({{500, 0}, {700, 0}, {700, 80}, {500, 80}}, R"(, "rotation": 90)")}));
    const WaterObject& water = race.find<WaterObject>();
    // The pool's centre lies (100, 40) from its first point. A quarter turn makes that (-40, 100),
    // hence (460, 100).
    EXPECT_LT(distance(water.body->position(), {460, 100}), 1e-6);
    EXPECT_LT(distance(water.graphic->bounds().center(), {460, 100}), 4);
    EXPECT_LT(distance(water.bgShape()->bounds().center(), {460, 100}), 8);
}

} // namespace
} // namespace vrombo
