/*
 * Plays ramps in which a frame's level is its index, so the output tells which source position was
 * read. hearBlocks() mixes a whole number of blocks and takes the recording, and dividing a level
 * by RAMP_STEP gives the position back. On this rest the checks of rate, looping, resuming and
 * bounds.
 */
#include "framework/sound/SoundPitch.h"

#include "engine/app/HeadlessDevice.h"
#include "engine/audio/Audio.h"
#include "support/TestSounds.h"

#include <gtest/gtest.h>

namespace vrombo {
namespace {

constexpr std::size_t BLOCK = Mixer::BLOCK_SIZE;
// A power of two keeps the indices exact in a float, and the longest ramp here peaks at 44099 /
// 65536, about 0.67.
constexpr float RAMP_STEP = 1.0f / 65536;

/// Each frame's level tells its number.
SoundPtr ramp(std::size_t length) {
    Frames frames(length);
    for (std::size_t i = 0; i < length; ++i)
        frames[i] = {i * RAMP_STEP, -(i * RAMP_STEP)};
    return Sound::fromFrames(frames);
}

class SoundPitchTest : public testing::Test {
protected:
    SoundPitchTest() { headless.audio().startRecording(); }

    Frames hearBlocks(std::size_t count) {
        headless.audio().update(static_cast<double>(count * BLOCK) / AUDIO_SAMPLE_RATE);
        return headless.audio().takeRecording();
    }

    HeadlessDevice headless;
};

TEST_F(SoundPitchTest, ReadsItsSourceAtTheRateAndBetweenFrames) {
    for (const double rate : {1.0, 0.5, 0.3, 1.8}) {
        {
            SoundPitch pitch(ramp(44100));
            pitch.play(rate);
            const Frames heard = hearBlocks(3);
            for (std::size_t i = 0; i < heard.size(); ++i) {
                ASSERT_NEAR(heard[i].left / RAMP_STEP, i * rate, 0.01) << "rate " << rate;
                ASSERT_EQ(heard[i].right, -heard[i].left);
            }
        }
        // The pitch is gone by now; two blocks are mixed and discarded so that nothing of it
        // reaches the next rate's recording.
        hearBlocks(2);
    }
}

TEST_F(SoundPitchTest, TurnsBackAtFortyFramesPerMillisecondWithoutAClick) {
    SoundPitch pitch(ramp(44100));
    pitch.play();
    const Frames heard = hearBlocks(21);
    EXPECT_EQ(heard[19 * BLOCK].left / RAMP_STEP, 19 * BLOCK);
    EXPECT_EQ(heard[20 * BLOCK + 1].left / RAMP_STEP, 1); // the first block to begin beyond frame 40000
    // Falling from beyond 40000 / 65536, about 0.61, to zero in one frame would be a click. The
    // limit asks for the drop to be spread over many frames.
    EXPECT_LT(largestStep(heard), 0.02);
}

TEST_F(SoundPitchTest, GoesOnFromWhereItStoppedAtItsNewVolume) {
    SoundPitch pitch(ramp(44100));
    pitch.play();
    hearBlocks(2);
    pitch.stop();
    pitch.setVolume(0.5);
    EXPECT_EQ(hearBlocks(1).back().left, 0);
    pitch.play();
    // Playing resumes at source frame 2 * BLOCK, and the volume of 0.5 halves its level to that of
    // frame BLOCK.
    EXPECT_EQ(hearBlocks(1).front().left / RAMP_STEP, BLOCK);
}

TEST_F(SoundPitchTest, NoRateOrSourceTakesItOutsideItsBuffers) {
    // At 0.3, a source of 615 frames ends within the first block yet yields more than a block's worth.
    for (const std::size_t length : {0, 1, 615, 5000}) {
        SoundPitch pitch(ramp(length));
        pitch.play();
        for (const double rate : {0.3, 0.0, -1.0, 1e-9, 1.8, 1e12, std::nan("")}) {
            pitch.setRate(rate);
            // NaN fails this comparison too, so both it and the negative rate must have been
            // replaced by setRate().
            EXPECT_GE(pitch.rate(), 0);
            for (const StereoFrame& frame : hearBlocks(2))
                ASSERT_TRUE(frame.left >= 0 && frame.left < 0.1) << length << " frames at " << rate;
        }
    }
}

} // namespace
} // namespace vrombo
