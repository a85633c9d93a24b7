/*
 * Checks where the race camera puts its layer for a given bike position and speed, and which part
 * of the world then counts as visible. Each focus call is one frame of camera movement, so zoom
 * and glide depend on how often it is called and on what the frames before it left behind. Paths
 * and zones change the framing from outside, through the shared path list and the static current
 * zone. A new setup makes the camera forget where it was.
 */
#include "game/race/camera/RaceCamera.h"

#include "engine/app/HeadlessDevice.h"
#include "game/data/GameConfig.h"
#include "game/race/camera/CameraPaths.h"
#include "game/race/camera/CameraZone.h"
#include "support/RaceFixture.h"

#include <gtest/gtest.h>

namespace vrombo {
namespace {

class CameraTest : public testing::Test {
protected:
    CameraTest() {
        GameConfig::GAME_W = 720;
        camera.setup(*layer, 720, 480);
    }

    // Needs a focus call first: until then the camera has no visible rect and value() throws.
    static Rect view() { return RaceCamera::visibleRect().value(); }

    static std::unique_ptr<CameraZone> zone(double width, double height) {
        auto made = std::make_unique<CameraZone>();
        made->create(record("CameraZoneE", fmt::format(R"("x": 0, "y": 0, "width": {}, "height": {})", width, height)));
        return made;
    }

    HeadlessDevice device;
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    // Declared after the layer that setup takes by reference, so it is destroyed before it.
    RaceCamera camera;
    CameraPaths& paths = CameraPaths::instance();
};

TEST_F(CameraTest, LooksAheadOfTheBike) {
    EXPECT_FALSE(RaceCamera::inCamera(0, 0, 1e9));
    camera.focusOnCar(1000, 500, 0);
    // The bike stands 150 left of the middle and 100 below it, at (210, 340) on screen. The view
    // therefore starts at 1000 - 210 = 790 and 500 - 340 = 160.
    EXPECT_EQ(layer->localToGlobal({1000, 500}), (Vec2{360 - 150, 240 + 100}));
    EXPECT_EQ(view(), (Rect{790, 160, 720, 480}));
    // A point exactly on the edge is outside unless a margin is given.
    EXPECT_FALSE(RaceCamera::inCamera(790, 300));
    EXPECT_TRUE(RaceCamera::inCamera(790, 300, 1));
}

TEST_F(CameraTest, ZoomsOutQuicklyAndInSlowly) {
    const struct {
        double speed;
        int frames;
        double height;
    } legs[] = {{1750, 10, 560}, {1750, 50, 720}, {0, 10, 700}, {5000, 99, 960}, {500, 999, 480}};
    // The legs share one camera, each starting at the height the last one reached. Ten frames out
    // add 80, ten frames in take off only 20.
    for (const auto& leg : legs) {
        for (int i = 0; i < leg.frames; ++i)
            camera.focusOnCar(0, 0, leg.speed);
        EXPECT_NEAR(view().height, leg.height, 1e-9);
    }
}

TEST_F(CameraTest, KeepsTheNearestPathBelowOnTheBottomEdgeAndGlidesToTheNext) {
    paths.addPathByPoints({{0, 500}, {1000, 500}});
    paths.addPathByPoints({{0, 300}, {400, 300}});
    paths.addPathByPoints({{0, -50}, {1000, -50}});

    // The path at 300 still answers at its very end, x = 400, and the one at -50 lies above the
    // bike. The view then spans -200 to 300, hence the scale 480 / 500 = 0.96.
    camera.focusOnCar(400, 0, 0);
    EXPECT_NEAR(view().bottom(), 300, 1e-9);
    EXPECT_DOUBLE_EQ(layer->scaleX, 0.96);

    camera.focusOnCar(401, 0, 0); // the centre is due to go from 50 to 150
    EXPECT_NEAR(view().center().y, 90, 1e-9);
}

TEST_F(CameraTest, APathAnswersOnlyWhereItPassesBelow) {
    // Points at the same x make upright segments. There the answer is the end shared with the
    // slope: 100 rather than 40, and 200 rather than 300.
    const CameraPath path({{0, 40}, {0, 100}, {100, 200}, {100, 300}});
    EXPECT_EQ(path.getPoint(50, 120), 150);
    EXPECT_EQ(path.getPoint(50, 160), std::nullopt);
    EXPECT_EQ(path.getPoint(101, 0), std::nullopt);
    EXPECT_EQ(path.getPoint(0, 0), 100) << "on an upright segment";
    EXPECT_EQ(path.getPoint(100, 0), 200);
}

TEST_F(CameraTest, AZonesProportionsDecideHowItFollows) {
    const struct {
        Vec2 size;
        Vec2 car;
        double scale;
        Vec2 center;
    } cases[] = {
        {{360, 240}, {90, 90}, 2, {0, 0}},
        {{2000, 480}, {90, 90}, 1, {0, 0}},
        {{4000, 960}, {90, 90}, 0.5, {90, 0}},
        {{4000, 960}, {1900, 90}, 0.5, {1000, 0}},
        // Above scale 1 the limits cross, and the lower one is tested first.
        {{400, 1000}, {90, 0}, 1.8, {0, 400}},
        {{400, 1000}, {90, 450}, 1.8, {0, -400}},
    };
    // The expected limits equal half the side times (1 - scale): 2000 * 0.5 = 1000 for the wide
    // zone, 500 * -0.8 = -400 for the tall one. A zone shaped like the view stays centred.
    for (const auto& test : cases) {
        const auto made = zone(test.size.x, test.size.y);
        EXPECT_DOUBLE_EQ(made->scale(), test.scale);
        EXPECT_NEAR(distance(made->centerFor(test.car), test.center), 0, 1e-9) << test.size.x << " " << test.car.y;
    }
}

TEST_F(CameraTest, AfterAZoneTheCameraIsSmoothUntilTheNextRace) {
    const auto first = zone(720, 480);
    const auto second = zone(720, 480);
    first->activate(true);
    // Switching off a zone that is not the current one must leave the current one in place.
    second->activate(false);
    ASSERT_EQ(CameraZone::current, first.get());
    camera.focusOnCameraZone(0, 0);
    first->release();
    EXPECT_EQ(CameraZone::current, nullptr);

    camera.focusOnCar(850, 100, 0);
    // The target is x = 850 + 150 = 1000, and one smoothed frame covers 40% of the way from 0.
    // After setup the same call jumps there at once.
    EXPECT_EQ(view().center(), (Vec2{400, 0}));
    camera.setup(*layer, 720, 480);
    camera.focusOnCar(850, 100, 0);
    EXPECT_EQ(view().center(), (Vec2{1000, 0}));
}

TEST_F(CameraTest, ShakesMoveOnlyThePictureAndLeaveNothingBehind) {
    camera.focusOnCar(0, 0, 0);
    const Vec2 rest = layer->position();
    const Rect seen = view();
    for (int blast = 0; blast < 2; ++blast) {
        camera.shake();
        device.step(2);
        // The offset is read after the camera has placed the layer again, so it shows that
        // focusing keeps the shake and that the visible rect ignores it.
        camera.focusOnCar(0, 0, 0);
        EXPECT_GT(layer->x - rest.x, 10);
        EXPECT_EQ(view(), seen);
    }
    device.advance(1);
    camera.focusOnCar(0, 0, 0);
    EXPECT_NEAR(distance(layer->position(), rest), 0, 1e-9);
}

} // namespace
} // namespace vrombo
