/*
 * Plays a one-second sound of constant level 0.25 and reads the mixed output to see which channels
 * are heard and how loudly. level() steps a whole frame and returns the last recorded level, while
 * tick() advances the clock alone, so fades can be counted tick by tick. Sounds come from `group`,
 * whose volume, switch and mute act on them, except in the test that makes a Snd by itself.
 */
#include "framework/sound/Snd.h"

#include "base/Files.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/audio/Audio.h"
#include "framework/sound/SoundManagerBase.h"
#include "support/Paths.h"
#include "support/TestSounds.h"

#include <gtest/gtest.h>

namespace vrombo {
namespace {

class SndTest : public testing::Test {
protected:
    SndTest() { headless.audio().startRecording(); }

    /// The output's level after one more frame.
    float level() {
        headless.step();
        return headless.audio().takeRecording().back().left;
    }

    /// Moves the fade timer alone.
    void tick(int count) { headless.clock().advanceTime(count * 0.04 + 1e-6); }

    TempDir dir;
    HeadlessDevice headless{{.appDir = dir.path()}};
    SoundManagerBase group;
    SoundPtr sound = levelSound(0.25, 1);
};

TEST_F(SndTest, APlainSoundOverlapsItselfAndASingleOneDoesNot) {
    for (const bool single : {false, true}) {
        Snd& snd = group.snd(sound, 1, single);
        snd.play();
        snd.play();
        // Two overlapping channels add up to 0.25 + 0.25 = 0.5, while a single sound has one
        // channel at 0.25.
        EXPECT_FLOAT_EQ(level(), single ? 0.25 : 0.5);
        headless.advance(1);
        EXPECT_FALSE(snd.isPlaying());
    }
}

TEST_F(SndTest, ALoopResumedAtAPositionEndsOnceAndThenGoesOnForEver) {
    Snd& snd = group.snd(sound, 1, true, true);
    const SoundChannelPtr resumed = snd.play(800);
    headless.advance(0.5);
    EXPECT_FALSE(resumed->isPlaying());
    const SoundChannelPtr endless = snd.channelList().at(0);
    // Starting at 800 ms leaves 200 ms to the end. Of the 500 ms that have passed, the remaining
    // 300 belong to the channel that took over.
    EXPECT_NEAR(endless->position(), 300, 20);
    headless.advance(5);
    EXPECT_TRUE(endless->isPlaying());
}

TEST_F(SndTest, TheGroupScalesAndSwitchesItsSounds) {
    group.setVolume(0.5);
    Snd& own = group.snd(sound, 0.8);
    EXPECT_EQ(group.snd(sound).volume(), 0.5);
    own.play();
    EXPECT_FLOAT_EQ(level(), 0.25f * 0.4f);

    group.setVolume(1);
    group.setEnabled(false);
    EXPECT_FALSE(own.play());
    EXPECT_FALSE(group.snd(sound).play());
    // Switching the group off refuses new plays but leaves the running channel alone, which
    // follows the group's volume back from 0.4 to 0.8.
    EXPECT_FLOAT_EQ(level(), 0.25f * 0.8f);
}

TEST_F(SndTest, AFadeTakesSevenTicksAndCanBeTurnedRound) {
    Snd& snd = group.snd(sound, 1, true, true);
    const SoundChannelPtr channel = snd.play();
    group.mute();
    tick(3);
    // A tick changes the volume by a sixth, so three of them lead from 1 to 3/6. Turning round
    // goes on from there to 4/6 instead of jumping.
    EXPECT_DOUBLE_EQ(channel->volume(), 0.5);
    group.unMute();
    tick(1);
    EXPECT_DOUBLE_EQ(channel->volume(), 4.0 / 6);
    tick(3);
    EXPECT_EQ(channel->volume(), 1);

    const std::size_t idle = headless.clock().size();
    snd.stop(true);
    // Six ticks bring the volume to zero with the channel still playing; the seventh stops it and
    // takes the timer off the clock.
    tick(6);
    EXPECT_TRUE(snd.isPlaying());
    tick(1);
    EXPECT_FALSE(snd.isPlaying());
    EXPECT_EQ(headless.clock().size(), idle) << "the fade timer still runs";
}

TEST_F(SndTest, MutingCancelsAFadingStopAndAMutedSoundStopsAtOnce) {
    Snd& snd = group.snd(sound, 1, true, true);
    snd.play();
    snd.stop(true);
    snd.mute();
    // Ten ticks are more than the seven a fading stop needs, so a stop that was still pending
    // would have ended the loop by now.
    tick(10);
    EXPECT_TRUE(snd.isPlaying());
    EXPECT_EQ(level(), 0);
    snd.stop(true);
    EXPECT_FALSE(snd.isPlaying());
}

TEST_F(SndTest, AKeptChannelStaysSafeAfterItsSoundIsGone) {
    auto snd = std::make_unique<Snd>([this] { return sound; });
    const SoundChannelPtr channel = snd->play();
    snd->mute();
    snd->dispose();
    EXPECT_FALSE(snd->play());
    snd.reset();
    // Two seconds outlast the seven ticks of the mute's fade, so a timer left behind would fire
    // after the Snd is destroyed.
    headless.advance(2);
    channel->setVolume(1);
    channel->stop();
    EXPECT_EQ(level(), 0);
}

TEST_F(SndTest, ARemovedSoundFallsSilentAndLeavesTheGroupAtTheEndOfTheFrame) {
    Snd& kept = group.snd(sound);
    Snd& removed = group.snd(sound, 1, true, true);
    removed.play();
    group.remove(removed);
    group.remove(removed);
    EXPECT_EQ(group.soundCount(), 1u);
    EXPECT_EQ(level(), 0);

    group.setVolume(0.5); // would touch the freed sound if the group still held it
    kept.play();
    EXPECT_FLOAT_EQ(level(), 0.25f * 0.5f);
}

TEST_F(SndTest, ASoundGivenByItsAddressPlaysOnceItHasArrived) {
    writeFile(dir / "horn.mp3", encodeMp3(sineFrames(440, 0.2)));
    Snd& snd = group.snd("horn.mp3");
    EXPECT_FALSE(snd.play());
    headless.step();
    EXPECT_TRUE(snd.play());
}

} // namespace
} // namespace vrombo
