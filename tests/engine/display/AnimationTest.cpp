/*
 * Steps the animation clock and movie clips by fixed times and compares logs of letters or frame
 * numbers. Clips run at 30 frames a second while most steps last a sixtieth, so a picture stays
 * for two steps. The clock tests cover the order of delayed calls and changes made to the clock by
 * its own callbacks.
 */
#include "engine/display/MovieClip.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

constexpr double FRAME = 1.0 / 60;

std::shared_ptr<MovieClip> makeClip(int frames) {
    std::vector<TexturePtr> textures;
    // The pictures grow by a pixel in width, so a clip's width tells which one is shown.
    for (int i = 0; i < frames; ++i)
        textures.push_back(Texture::fromBitmap(Bitmap(i + 1, 1)));
    return std::make_shared<MovieClip>(textures, 30);
}

TEST(AnimationClock, DelayedCallsRunOnceInTheOrderOfTheirTimes) {
    AnimationClock clock;
    Scope scope;
    Scope cancelled;
    std::string log;
    clock.delayCall(scope, 1, [&] {
        log += 'c';
        clock.delayCall(scope, 0, [&] { log += 'd'; });
    });
    clock.delayCall(scope, 0.995, [&] {
        log += 'a';
        cancelled.cancel();
    });
    clock.delayCall(scope, 0.995, [&] { log += 'b'; });
    clock.delayCall(cancelled, 1, [&] { log += 'x'; });

    // After 59 steps it is 0.983 s, before all the calls. Step 60 makes them due together: they
    // run by time, equal times in order of adding, and the cancelled x is left out. d has no delay
    // but waits for the next step.
    for (int i = 0; i < 59; ++i)
        clock.advanceTime(FRAME);
    EXPECT_EQ(log, "");
    clock.advanceTime(FRAME);
    EXPECT_EQ(log, "abc");
    clock.advanceTime(FRAME);
    EXPECT_EQ(log, "abcd");
    EXPECT_EQ(clock.size(), 0U);
}

TEST(AnimationClock, SurvivesAnimationsThatDieOrPurgeItMidway) {
    AnimationClock clock;
    Scope scope;
    const auto first = makeClip(1);
    auto doomed = makeClip(1);
    const auto purger = makeClip(1);
    const auto last = makeClip(9);
    // The list's copies of the pointers last only for this loop, and the clock takes clips by
    // reference. So doomed.reset() below really destroys a clip that is still in the clock.
    for (const auto& clip : {first, doomed, purger, last})
        clock.add(*clip);
    first->complete.add(scope, [&] { doomed.reset(); });
    purger->complete.add(scope, [&] { clock.purge(); });

    clock.advanceTime(0.1);
    // 0.1 s would have moved this clip three frames on, but the purge before its turn keeps it
    // from being advanced.
    EXPECT_EQ(last->currentFrame(), 0);
    EXPECT_EQ(clock.size(), 0U);
}

TEST(MovieClip, PlaysOnceRestsOnItsLastFrameAndCanBeRewound) {
    const auto clip = makeClip(3);
    clip->loop = false;
    Scope scope;
    std::string log;
    clip->complete.add(scope, [&] { log += '!'; });
    for (int i = 0; i < 8; ++i) {
        clip->advanceTime(FRAME);
        log += std::to_string(clip->currentFrame());
    }
    // The mark comes at the sixth step, when the last picture has had its full 0.1 - 0.0667 s, and
    // not when it first appears.
    EXPECT_EQ(log, "01122!222");
    EXPECT_EQ(clip->width(), 3);
    EXPECT_FALSE(clip->isPlaying());

    clip->setCurrentFrame(0);
    EXPECT_TRUE(clip->isPlaying());
}

TEST(MovieClip, LoopsWithoutLosingTime) {
    const auto clip = makeClip(4);
    clip->advanceTime(10.5 / 30);
    // 10.5 frames in a clip of 4 leave 2.5, so frame 2 is half over. Another 1.5 makes exactly 4,
    // which wraps to frame 0; dropping the half would show 3.
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->advanceTime(1.5 / 30);
    EXPECT_EQ(clip->currentFrame(), 0);
}

} // namespace
} // namespace vrombo
