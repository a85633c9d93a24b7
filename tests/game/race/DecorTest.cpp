/*
 * Checks the scenery of a race: background layers that scroll with the view, decorations animated
 * by race frames, and decorations switched by a group. Each test builds a small level without a
 * bike, then moves the view, the frames or the groups by hand and reads the resulting graphics.
 * Graphics are looked up after the build that creates them.
 */
#include "base/Math.h"
#include "game/data/GameConfig.h"
#include "game/data/Themes.h"
#include "game/race/decor/BgObject.h"
#include "game/race/decor/DecorMultiObject.h"
#include "game/race/decor/HelicopterObject.h"
#include "game/race/world/RacePictures.h"
#include "support/RaceFixture.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

// Casting to a reference throws std::bad_cast if the graphic is no Sprite, so a wrong type fails
// the test at this point.
const Sprite& asSprite(const DisplayObjectPtr& object) {
    return dynamic_cast<const Sprite&>(*object);
}

TEST(DecorTest, TheBackgroundCoversAWideStageWhereverTheBikeIs) {
    RaceFixture race({.size = {1500, 480}});
    race.buildWithoutBike(levelOf({}));
    const auto layers = asSprite(race.find<BgObject>().graphic).children();
    ASSERT_EQ(layers.size(), 3);
    // Steps of 333 stop the layers at many different offsets, which would expose a gap where a
    // picture repeats.
    for (double x = 0; x < 12000; x += 333) {
        race.lookAt({x, 0});
        race.runFrames(1);
        for (const auto& layer : layers) {
            EXPECT_LE(layer->bounds().x, 0);
            EXPECT_GE(layer->bounds().right(), GameConfig::GAME_W - 1e-9);
        }
    }
    race.lookAt({100, 0});
    race.runFrames(1);
    // The layers follow at different rates: a view moved by 100 shifts them by 20 and 40.
    EXPECT_DOUBLE_EQ(layers[1]->x, -20);
    EXPECT_DOUBLE_EQ(layers[2]->x, -40);

    race.buildWithoutBike(levelOf({}, Themes::CYBER));
    EXPECT_EQ(asSprite(race.find<BgObject>().graphic).numChildren(), 1);
}

TEST(DecorTest, AnimationsRunWithTheRaceAndNotInAPause) {
    RaceFixture race;
    race.buildWithoutBike(levelOf({record("Dec20_dup4", R"("x": 0, "y": 0)"), record("VecDec_0", R"("x": 0, "y": 0)"),
                                   record("Dec2_1", R"("x": 50, "y": 0, "scaleX": -1, "scaleY": 2)")},
                                  Themes::DESERT));
    ASSERT_THAT(race.report().problems(), testing::IsEmpty());
    const auto& clip = dynamic_cast<const MovieClip&>(*race.find<DecorObject>().graphic);
    const Sprite& works = asSprite(race.find<DecorMultiObject>().graphic);
    const auto& smoke = dynamic_cast<const MovieClip&>(*works.children()[2]);
    const DisplayObject& tailRotor = *asSprite(race.find<HelicopterObject>().graphic).children()[1];
    EXPECT_EQ(clip.pivotY, AssetsStorage::instance().pivots["Dec20_anim"].y);
    // The smoke sits at (106, -113) within its group. The record's scale of -1 by 2 mirrors and
    // stretches that to (-106, -226) before x = 50 is added.
    EXPECT_LT(distance(smoke.localToGlobal({smoke.pivotX, smoke.pivotY}), {50 - 106, -2 * 113}), 1e-9);

    race.runFrames(9);
    // Time passes here without race frames. The rotor makes half a turn per second, so its angle
    // below counts the nine frames and none of these 0.7 s.
    race.advance(0.7);
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_EQ(smoke.currentFrame(), 2);
    EXPECT_NEAR(tailRotor.rotation, PI * 9 / 60, 1e-9);
}

TEST(DecorTest, DecorationWithAGroupHidesWhileThatIsOnEvenAcrossARestart) {
    RaceFixture race;
    race.buildWithoutBike(levelOf({record("SignGo", R"("x": 0, "y": 0, "id": "3")")}));
    const DisplayObject& sign = *race.find<DecorObject>().graphic;
    EXPECT_TRUE(sign.visible);
    race.world().activate(3, true);
    // The group stays on through a restart, and the sign's graphic is the same object afterwards,
    // so the reference remains good.
    race.restart();
    EXPECT_FALSE(sign.visible);
    race.world().activate(3, false);
    EXPECT_TRUE(sign.visible);
}

} // namespace
} // namespace vrombo
