/*
 * Checks three small helpers: a shake added to a number by a tween, the record of held keys, and
 * the filling and emptying of static object pools.
 */
#include "base/Error.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/tween/Tween.h"
#include "framework/utils/KeyState.h"
#include "framework/utils/PoolUtil.h"
#include "framework/utils/ShakeEffect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vrombo {
namespace {

TEST(ShakeEffect, AddsADyingSineOnTopOfWhateverElseMovesTheNumber) {
    HeadlessDevice headless;
    Scope scope;
    double x = 100;
    const ShakeEffect::Properties properties{{x, 15}};
    tween(scope, 1).with<ShakeEffect>(properties, 3).ease(Ease::linear);
    headless.step(5);
    // Five frames are 5/60 = 1/12 of the second. Three waves have then turned a quarter, where the
    // sine is 1, and the amplitude of 15 has decayed to 11/12.
    EXPECT_NEAR(x, 100 + 15.0 * 11 / 12, 1e-6);

    x += 50;
    tween(scope, 1).with<ShakeEffect>(properties); // a second blast neither cuts the first short nor leaves a rest
    headless.advance(1);
    // Both shakes have died out, so what remains is 100 plus the 50 added in between.
    EXPECT_NEAR(x, 150, 1e-9);

    EXPECT_THROW(ShakeEffect(properties, std::nan("")), Error);
}

TEST(KeyState, FollowsPressesReleasesAndTheLossOfFocus) {
    HeadlessDevice headless;
    KeyState::activate();
    headless.pressKey('W');
    headless.pressKey(keys::LEFT);
    headless.releaseKey('W');
    EXPECT_FALSE(KeyState::isDown('W'));
    EXPECT_TRUE(KeyState::isDown(keys::LEFT));
    headless.deactivate();
    EXPECT_FALSE(KeyState::isDown(keys::LEFT));
}

struct Spark {
    static inline std::vector<std::shared_ptr<Spark>> pool;
};

struct Puff {
    static inline std::vector<std::unique_ptr<Puff>> pool;
};

TEST(PoolUtil, AddsToAPoolAndEmptiesIt) {
    PoolUtil::setupPool<Spark>(5);
    PoolUtil::setupPools<Spark, Puff>({5, -1});
    // Setting up adds to what the pool holds, 5 + 5, and a negative count adds nothing.
    EXPECT_EQ(Spark::pool.size(), 10U);
    EXPECT_TRUE(Puff::pool.empty());
    PoolUtil::releasePools<Puff, Spark>();
    EXPECT_TRUE(Spark::pool.empty());
}

} // namespace
} // namespace vrombo
