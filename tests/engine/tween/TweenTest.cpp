/*
 * Drives tweens frame by frame on a headless device and checks values, timing, completion
 * callbacks and lifetimes. The device runs 60 frames a second, so a tween of 0.5 s ends on its
 * 30th step. Callbacks are tied to the fixture's `scope`, which outlives the tweens within a test,
 * and most tests count them through `completions`.
 */
#include "engine/tween/Tween.h"

#include "engine/app/HeadlessDevice.h"
#include "engine/display/Quad.h"

#include <gtest/gtest.h>

namespace vrombo {
namespace {

class TweenTest : public testing::Test {
protected:
    std::function<void()> countCompletion() {
        return [this] { ++completions; };
    }

    HeadlessDevice headless;
    std::shared_ptr<Quad> box = headless.stage().add<Quad>(10, 10);
    Scope scope;
    int completions = 0;
};

TEST_F(TweenTest, EachEasingPassesItsMidpointAndEndsExactlyOnTime) {
    // Halfway, `quadOut` gives 1 - 0.5^2 = 0.75 and `cubicOut` 1 - 0.5^3 = 0.875. `backOut`
    // overshoots, so its midpoint lies beyond the target of 100.
    const std::pair<Easing, double> cases[] = {
        {Ease::linear, 50}, {Ease::quadOut, 75}, {Ease::cubicOut, 87.5}, {Ease::backOut, 108.77}};
    for (const auto& [easing, midpoint] : cases) {
        box->x = 0;
        completions = 0;
        tween(*box, 0.5).x(100).ease(easing).onComplete(scope, countCompletion());
        headless.step(15);
        EXPECT_NEAR(box->x, midpoint, 0.01);
        headless.step(14);
        EXPECT_EQ(completions, 0);
        headless.step();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(box->x, 100);
    }
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheValueIsThenAndAReversedOneReturnsThere) {
    tween(*box, 0.1).scale(3).delay(0.5).repeatReversed().onComplete(scope, countCompletion());
    headless.step(29);
    // Set one frame before the delay of 30 frames runs out. The tween must read its start value
    // when it begins, so it goes from 2 to 3 in 6 frames and returns to 2, and completion is
    // reported once, after the way back.
    box->setScale(2);
    headless.step(7);
    EXPECT_NEAR(box->scaleY, 3, 1e-6);
    headless.step(6);
    EXPECT_EQ(box->scaleX, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AutoAlphaHidesAtZeroAndShowsAgain) {
    tween(*box, 0.25).autoAlpha(0);
    headless.step(14);
    EXPECT_TRUE(box->visible);
    headless.step();
    EXPECT_FALSE(box->visible);
    tween(*box, 0.25).autoAlpha(1);
    headless.step();
    EXPECT_TRUE(box->visible);
}

TEST_F(TweenTest, ALaterTweenTakesOverOnlyThePropertiesThatItShares) {
    tween(*box, 1).moveTo(100, 100).onComplete(scope, countCompletion());
    tween(*box, 1).autoAlpha(0).onComplete(scope, [] { ADD_FAILURE(); });
    headless.step(10);
    // Takes x from the first tween and alpha from the second. The first still carries y to 100 and
    // completes; the second has nothing left to change, and its completion must not run.
    tween(*box, 0.1).x(-5).alpha(1);
    headless.advance(1);
    EXPECT_EQ(box->position(), (Vec2{-5, 100}));
    EXPECT_EQ(box->alpha, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingLeavesTheValueAndOtherTargetsAlone) {
    double angle = 0;
    tween(scope, 1).to(angle, 60).ease(Ease::linear).onComplete(scope, countCompletion());
    tween(*box, 1).x(7);
    headless.step(20);
    killTweensOf(scope);
    headless.advance(1);
    EXPECT_NEAR(angle, 20, 1e-6);
    EXPECT_EQ(box->x, 7);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetEvenInsideItsOwnCallback) {
    auto loose = std::make_shared<Quad>(1, 1);
    // The update callback drops the sole outside owner of the target while its tween is running.
    // The callbacks' scope is still alive, so it is the target's end that must silence both tweens
    // on it.
    tween(*loose, 0).x(1).onUpdate(scope, [&] { loose.reset(); }).onComplete(scope, countCompletion());
    tween(*loose, 1).y(1).onComplete(scope, countCompletion());
    tween(*box, 1).x(1).onComplete(scope, countCompletion());
    std::exchange(box, nullptr)->dispose();
    headless.advance(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACompletionMayStartMoreTweensWhichWaitForTheNextFrame) {
    tween(*box, 0).x(1).onComplete(scope, [&] {
        for (int i = 0; i < 100; ++i)
            tween(scope, 0).onComplete(scope, countCompletion());
    });
    // This step finishes just the outer tween. Those it starts also last 0 s, yet must not run in
    // the same pass.
    headless.step();
    EXPECT_EQ(completions, 0);
    headless.step();
    EXPECT_EQ(completions, 100);
}

} // namespace
} // namespace vrombo
