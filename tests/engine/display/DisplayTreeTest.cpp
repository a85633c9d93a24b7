/*
 * Builds small display trees on a headless stage and checks geometry, hit testing, touch delivery
 * and the lifetime of objects. Touches enter through the device, go to the object hit and then on
 * to its parents, and the fixture logs them as short words in order. Some tests remove or dispose
 * objects during a touch or from their own callbacks, to fix what still arrives and when memory is
 * freed.
 */
#include "base/Error.h"
#include "base/Math.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/Shape.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::ElementsAre;

class DisplayTree : public testing::Test {
protected:
    /// Logs the object's touches as its name and the first letter of the phase.
    void watch(DisplayObject& object, const std::string& name) {
        // The phase serves as an index into the letters, so the enum must keep the order begin,
        // move, end.
        object.touched.add(scope, [this, name](const Touch& touch) {
            log.push_back(name + " " + "BME"[static_cast<int>(touch.phase)]);
        });
    }

    HeadlessDevice device;
    Stage& stage = device.stage();
    std::vector<std::string> log;
    Scope scope;
};

TEST_F(DisplayTree, BoundsFollowPivotScaleAndRotation) {
    const auto group = stage.add<Sprite>();
    group->setPosition(100, 50);
    const auto quad = group->add<Quad>(40, 20);
    quad->centerPivot();
    quad->scaleX = -1;
    // Setting a width keeps the mirroring: 80 / 40 gives 2 and the sign stays negative.
    quad->setWidth(80);
    EXPECT_EQ(quad->scaleX, -2);
    EXPECT_EQ(group->bounds(), (Rect{60, 40, 80, 20}));

    quad->rotation = PI / 2;
    EXPECT_NEAR(group->width(), 20, 1e-9);
    // From the pivot (20, 10) the point is 20 to the left. Scale -2 makes that 40 to the right,
    // the quarter turn 40 down, and the position (100, 50) then gives (100, 90).
    EXPECT_NEAR(distance(quad->localToGlobal({0, 10}), {100, 90}), 0, 1e-9);
    EXPECT_NEAR(distance(quad->globalToLocal({100, 90}), {0, 10}), 0, 1e-9);
}

TEST_F(DisplayTree, AddingAChildAgainMovesIt) {
    const auto group = stage.add<Sprite>();
    const auto first = group->add<Quad>(1, 1);
    const auto second = group->add<Quad>(1, 1);
    group->addChild(first);
    EXPECT_THAT(group->children(), ElementsAre(second, first));
    stage.addChildAt(first, 0);
    EXPECT_THAT(stage.children(), ElementsAre(first, group));
    EXPECT_THAT(group->children(), ElementsAre(second));
    // Adding an object to its own descendant would close a loop in the tree, so it is refused.
    EXPECT_THROW(group->add<Sprite>()->addChild(group), Error);
}

TEST_F(DisplayTree, TransparentObjectsTakeTouchesButHiddenAndUntouchableOnesDoNot) {
    const auto bottom = stage.add<Quad>(10, 10);
    const auto group = stage.add<Sprite>();
    const auto top = group->add<Quad>(10, 10);
    top->alpha = 0;
    EXPECT_EQ(stage.hitTest({5, 5}), top.get());
    group->touchable = false;
    EXPECT_EQ(stage.hitTest({5, 5}), bottom.get());
    group->touchable = true;
    top->visible = false;
    EXPECT_EQ(stage.hitTest({5, 5}), bottom.get());
    // The upper quad is still hidden here. A scale of zero has no inverse, so the lower one must
    // count as missed even at its own origin.
    bottom->setScale(0);
    EXPECT_EQ(stage.hitTest({0, 0}), nullptr);
}

TEST_F(DisplayTree, AShapeIsHitOnlyWhereItIsDrawn) {
    const auto shape = stage.add<Shape>();
    shape->fill(std::vector<Vec2>{{0, 0}, {100, 0}, {0, 100}}, 0xFF0000);
    shape->stroke(std::vector<Vec2>{{100, 100}, {200, 200}}, 10, 0xFF0000);
    EXPECT_EQ(stage.hitTest({20, 20}), shape.get());
    // This point is 4 / √2, about 2.8, from the line's middle, within half the thickness of 10.
    // The two misses below lie inside the bounds but off the drawing.
    EXPECT_EQ(stage.hitTest({152, 148}), shape.get());
    EXPECT_EQ(stage.hitTest({80, 80}), nullptr);
    EXPECT_EQ(stage.hitTest({190, 110}), nullptr);
}

TEST_F(DisplayTree, ATouchStaysWithItsTargetAndEndsEvenAfterThatHasLeft) {
    const auto group = stage.add<Sprite>();
    const auto left = group->add<Quad>(10, 10);
    const auto right = group->add<Quad>(10, 10);
    right->x = 20;
    watch(*group, "group");
    watch(*left, "left");
    watch(*right, "right");

    device.touchBegin({5, 5}, 1);
    device.touchBegin({25, 5}, 2);
    // The finger is now over the right quad but still reports to the left one, where it began.
    device.touchMove({26, 5}, 1);
    left->removeFromParent();
    device.step();
    device.touchEnd({26, 5}, 1);
    // A removed target still gets its end, but a disposed one hears nothing more; its parent is
    // told in both cases, which gives the single last entry.
    right->dispose();
    device.touchEnd({25, 5}, 2);

    EXPECT_THAT(log, ElementsAre("left B", "group B", "right B", "group B", "left M", "group M", "left E", "group E",
                                 "group E"));
}

TEST_F(DisplayTree, ADialogMayDisposeItselfFromItsButtonAndIsFreedAtTheEndOfTheFrame) {
    Sprite* dialog = stage.add<Sprite>().get();
    // Held weakly, so that the test does not itself keep the button alive and hide when it is
    // freed.
    const std::weak_ptr button = dialog->add<Button>(Texture::fromBitmap(Bitmap(20, 20)));
    // The listener belongs to the dialog's own scope and so ends its own owner while running. The
    // second dispose() must do nothing.
    button.lock()->pressed.add(dialog->scope(), [dialog] {
        dialog->dispose();
        dialog->dispose();
        dialog->x = 1; // still in memory
    });
    device.clock().delayCall(button.lock()->scope(), 0.5, [] { FAIL() << "its owner is dead"; });

    device.tap({5, 5});
    EXPECT_EQ(stage.numChildren(), 0U);
    ASSERT_FALSE(button.expired());
    EXPECT_TRUE(button.lock()->disposed());
    device.advance(1);
    EXPECT_TRUE(button.expired());
}

TEST_F(DisplayTree, AButtonIsPressedOnlyByAFingerLiftedOnItWhileItIsUsable) {
    const auto panel = stage.add<Sprite>();
    const auto button = panel->add<Button>(Texture::fromBitmap(Bitmap(50, 50)));
    int presses = 0;
    button->pressed.add(scope, [&] { ++presses; });
    // Presses at the centre, may switch a flag off while the finger is down, lifts, and restores
    // the flag for the next case.
    const auto pressesAfter = [&](Vec2 liftAt, bool* switchedOff = nullptr) {
        presses = 0;
        device.touchBegin({25, 25});
        if (switchedOff)
            *switchedOff = false;
        device.touchEnd(liftAt);
        if (switchedOff)
            *switchedOff = true;
        return presses;
    };

    EXPECT_EQ(pressesAfter({300, 25}), 0);
    EXPECT_EQ(pressesAfter({25, 25}, &panel->touchable), 0);
    EXPECT_EQ(pressesAfter({25, 25}, &panel->visible), 0);
    EXPECT_EQ(pressesAfter({25, 25}, &button->enabled), 0);
    // The button is 50 wide, so a lift 10 beyond its edge still counts, while one at 300 does not.
    EXPECT_EQ(pressesAfter({60, 25}), 1);

    // The first finger stays down, so the second can neither press the button nor release it.
    device.touchBegin({25, 25}, 1);
    EXPECT_EQ(pressesAfter({25, 25}), 0) << "a second finger";
    EXPECT_TRUE(button->isDown());
}

TEST_F(DisplayTree, FrameEventsComeOnlyOnTheStageAndEndWithTheObject) {
    auto sprite = std::make_shared<Sprite>();
    double total = 0;
    sprite->onEnterFrame(scope, [&](double seconds) { total += seconds; });
    device.advance(1);
    stage.addChild(sprite);
    device.advance(0.5);
    // The exchange empties the variable while the temporary keeps the sprite alive through the
    // call. It is then freed, and the last second must add nothing.
    std::exchange(sprite, nullptr)->removeFromParent();
    device.advance(1);
    EXPECT_NEAR(total, 0.5, 1e-9);
}

} // namespace
} // namespace vrombo
