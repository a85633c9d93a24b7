/*
 * Checks race rules that need no running game: seconds to text, target times to stars and score,
 * and throttle and wheel speed to engine pitch. The first two use tables of input and expected
 * output. The tone keeps state between calls, so its expectations build on each other and must
 * stay in order.
 */
#include <gtest/gtest.h>

#include "game/gui/ingame/RaceTime.h"
#include "game/states/EngineTone.h"
#include "game/states/Scoring.h"

namespace vrombo {
namespace {

constexpr double FRAME = 1.0 / 60; // s

TEST(RaceTime, IsCutToHundredthsAndNeverRoundedUp) {
    // Cutting goes towards minus infinity, so -1.001 becomes -1.01. Yet 0.29 * 100 lands just
    // under 29 in binary and must still give 29, which a bare floor would miss.
    const struct {
        double seconds;
        const char* running;
        const char* result;
    } cases[] = {
        {0, "00.00", "0.00"},    {9.999, "09.99", "9.99"}, {12.345, "12.34", "12.34"}, {100, "100.00", "100.00"},
        {0.29, "00.29", "0.29"}, {1.15, "01.15", "1.15"},  {-0.5, "-00.50", "-0.50"},  {-1.001, "-01.01", "-1.01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timerText(c.seconds), c.running);
        EXPECT_EQ(resultTimeText(c.seconds), c.result);
    }
}

TEST(RaceTime, SummedFramesLoseNoHundredthToRoundingNoise) {
    double timer = 0;
    for (int frame = 1; frame <= 60 * 3600; ++frame) {
        timer += FRAME;
        ASSERT_EQ(toHundredths(timer), frame * 100 / 60) << "frame " << frame;
    }
}

TEST(Scoring, StarsAndScoreFollowTheTargetTimes) {
    // The scores fit a bonus that shrinks evenly from 5 s under the first target to 10 s over the
    // last: 42.5 s gives 1000 + 3000 * (60 - 42.5) / 35 = 2500.
    const struct {
        int level;
        const char* prizes;
        double seconds;
        int stars;
        int score;
    } cases[] = {
        {1, "30,40,50", 42.5, 1, 2500},     {1, "30,40,50", 40, 2, 2714},
        {1, "30,40,50", 40.01, 1, 2713},    {1, "30,40,50", 24, 3, 4000},
        {1, "30,40,50", 61, 0, 1000},       {1, "30,40,50", -2, 3, 4000},
        {10, "20,25,30", 15, 3, 5350},      {10, "20,25,30", 40, 0, 1450},
        {1, "30.9, 40, 50", 30.5, 2, 3595}, // the fraction counts for the score only
        {1, "soon,40", 10, 1, 3181},        {3, "", 10, 0, 1100},
        {1, "45,30", 35, 1, 1000}, // no range to share the bonus over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prizes << " in " << c.seconds);
        EXPECT_EQ(countStars(c.prizes, c.seconds), c.stars);
        EXPECT_EQ(raceScore(c.level, c.prizes, c.seconds), c.score);
    }
}

TEST(EngineTone, ClimbsSlowlyDropsWithTheWheelAndDiesAway) {
    EngineTone tone({.minPitch = 0.3, .deltaPitch = 1.5, .maxAngVel = 80, .fadeSpeed = 0.4});
    const auto run = [&tone](bool throttle, double wheelSpeed, int frames) {
        for (int i = 0; i < frames; ++i) {
            tone.update(throttle, wheelSpeed, FRAME);
        }
        return tone.rate().value_or(0);
    };
    EXPECT_EQ(run(false, 80, 10), 0) << "rolling without throttle is silent";
    // The sign of the speed is ignored and 200 is capped at 80. One second then climbs by 0.4 *
    // 1.5 = 0.6 from 0.3.
    EXPECT_NEAR(run(true, -200, 60), 0.9, 1e-9);
    EXPECT_NEAR(run(true, 200, 120), 1.8, 1e-9);
    EXPECT_NEAR(run(true, 40, 1), 1.05, 1e-9);

    tone.silence();
    EXPECT_EQ(run(false, 40, 1), 0);
    EXPECT_NEAR(run(true, 40, 1), 1.05, 1e-9);

    EXPECT_NEAR(run(false, 40, 60), 0.45, 1e-9);
    // Sixteen frames take 0.16 from 0.45, which ends below minPitch, so there is no rate and run
    // gives 0.
    EXPECT_EQ(run(false, 40, 16), 0);
}

} // namespace
} // namespace vrombo
