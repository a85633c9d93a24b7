/*
 * Tests the mixer by recording what it produces and comparing single frames with computed levels.
 * The fixture starts recording at once; hear() then advances the audio by a given time and returns
 * the frames mixed in it. Constant levels make sums easy to predict, while sine tones serve for
 * MP3 decoding. Further tests cover completion events, the limited channels and playback with a
 * dummy or a missing speaker.
 */
#include "engine/audio/Mixer.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "support/TestSounds.h"

#include <gtest/gtest.h>

#include <thread>

namespace vrombo {
namespace {

class MixerTest : public testing::Test {
protected:
    MixerTest() { audio.startRecording(); }

    Frames hear(double seconds) {
        audio.update(seconds);
        return audio.takeRecording();
    }

    Audio audio;
    // Has to follow audio, since it refers to that object's mixer and members are initialized in
    // the order of their declaration.
    Mixer& mixer = audio.mixer();
    Scope scope;
};

TEST_F(MixerTest, SumsChannelsAtTheirLiveVolumesWithoutClicks) {
    const auto first = mixer.play(levelSound(0.5, 1), 0, 0, 0.5);
    const auto second = mixer.play(levelSound(0.125, 1));
    // 0.5 at volume 0.5 plus 0.125 gives 0.375. Below, full volume makes it 0.625.
    EXPECT_FLOAT_EQ(hear(0.1).front().left, 0.375);

    first->setVolume(1);
    Frames heard = hear(0.1);
    EXPECT_FLOAT_EQ(heard.back().right, 0.625);
    // The new volume is reached by a ramp, so the first frame is still near the old level; a jump
    // would be heard as a click.
    EXPECT_NEAR(heard.front().left, 0.375, 0.01);

    first->stop();
    heard = hear(0.1);
    EXPECT_NEAR(heard.front().left, 0.625, 0.01);
    // A stopped channel fades out as well, but within 4 ms, which leaves the second sound alone.
    EXPECT_FLOAT_EQ(heard[framesIn(0.004)].left, 0.125);
    EXPECT_NEAR(second->position(), 300, 0.1);
}

TEST_F(MixerTest, TooLoudAMixIsTurnedDownAndRecovers) {
    mixer.play(levelSound(0.5, 2));
    // For a tenth of a second the levels add up to 2.3. The peak must stay at about 1, and by the
    // end the remaining sound must be back at its exact level.
    mixer.play(levelSound(0.9f, 0.1));
    mixer.play(levelSound(0.9f, 0.1));
    const Frames heard = hear(1);
    EXPECT_LE(std::ranges::max(heard, {}, &StereoFrame::left).left, 1.0001);
    EXPECT_FLOAT_EQ(heard.back().left, 0.5);
}

TEST(Audio, CompletionComesOnceAfterTheRepeatsWhetherOrNotAnyoneListens) {
    for (const bool recording : {true, false}) {
        Audio audio;
        if (recording)
            audio.startRecording();
        Scope scope;
        int completed = 0;
        // Starts at 600 ms and repeats once from the beginning, so it plays 400 + 1000 ms. After
        // 1350 ms it stands at 950, and the end comes at 1400.
        const auto channel = audio.mixer().play(levelSound(0.1f, 1), 600, 1);
        channel->complete.add(scope, [&] { ++completed; });
        const auto stopped = audio.mixer().play(levelSound(0.1f, 1));
        // Stopping a channel by hand is not a completion and must not be announced as one.
        stopped->complete.add(scope, [] { ADD_FAILURE(); });
        stopped->stop();

        audio.update(1.35);
        EXPECT_NEAR(channel->position(), 950, 0.1);
        EXPECT_EQ(completed, 0);
        audio.update(0.1);
        audio.update(1);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(audio.mixer().channelCount(), 0U);
    }
}

TEST_F(MixerTest, GivesNoChannelWhenNoneIsFreeOrThereIsNothingToPlay) {
    // Nothing can be repeated endlessly when there are no frames, so no channel is given.
    EXPECT_FALSE(mixer.play(Sound::fromMp3({}), 0, Mixer::ENDLESS));
    const SoundPtr sound = levelSound(0, 1);
    SoundChannelPtr last;
    for (std::size_t i = 0; i < Mixer::MAX_CHANNELS; ++i)
        ASSERT_TRUE(last = mixer.play(sound));
    EXPECT_FALSE(mixer.play(sound));
    // Stopping frees the channel at once, without an update in between.
    last->stop();
    EXPECT_TRUE(mixer.play(sound));
}

TEST_F(MixerTest, GeneratedBlocksFollowEachOtherUntilTheirOwnerIsGone) {
    float next = 0;
    mixer.playGenerated(scope, [&](Mixer::Block block) {
        // Dividing by a power of two is exact in floating point for these counts, so the
        // comparison below can demand equality and would notice one lost or doubled frame.
        for (StereoFrame& frame : block)
            frame.left = next++ / 65536;
    });
    for (std::size_t at = 0; at < framesIn(0.5);)
        for (const StereoFrame& frame : hear(1.0 / 60))
            ASSERT_EQ(frame.left * 65536, at++);

    scope.cancel();
    // The generator must not be called once its scope is cancelled, as what it captured may be
    // gone by then.
    const float generated = next;
    hear(0.5);
    EXPECT_EQ(next, generated);
    EXPECT_EQ(mixer.channelCount(), 0U);
}

TEST_F(MixerTest, AnMp3LoopsWithoutAGapAndResumesAtTheRightSample) {
    const Frames tone = sineFrames(440, 0.5);
    const SoundPtr sound = Sound::fromMp3(encodeMp3(tone));
    // Equal counts mean that the padding an MP3 encoder adds is cut off; without that a loop would
    // have gaps.
    ASSERT_EQ(sound->frameCount(), tone.size());

    mixer.play(sound, 310, Mixer::ENDLESS);
    const Frames heard = hear(1.5);
    // From 310 ms, 1.5 s of a half-second tone pass the seam three times. The modulo finds the
    // matching frame of the tone, and the tolerance allows for lossy coding.
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i].left, tone[(framesIn(0.31) + i) % tone.size()].left, 0.06) << "frame " << i;
}

TEST(Mp3, AnyRateAndChannelCountDecodesToTheMixersForm) {
    const SoundPtr sound = Sound::fromMp3(encodeMp3(sineFrames(440, 1), 1, 22050));
    const Frames frames = sound->decode();
    EXPECT_NEAR(sound->length(), 1000, 60);
    // The tone must still be at 440 Hz after conversion from 22050 Hz; a wrong rate would shift
    // its pitch. The mono signal goes to both sides alike.
    EXPECT_NEAR(amplitudeAt(440, frames), 0.5, 0.06);
    EXPECT_EQ(frames[5000].left, frames[5000].right);
}

TEST_F(MixerTest, RubbishIsRefusedAndACutFileStillEnds) {
    EXPECT_THROW(Sound::fromMp3(asBytes("<html>not found</html>")), Error);

    Bytes cut = encodeMp3(sineFrames(440, 1));
    // Half the data still opens as a sound, but its channel must finish instead of waiting for the
    // rest.
    cut.resize(cut.size() / 2);
    const auto channel = mixer.play(Sound::fromMp3(cut));
    hear(1.1);
    EXPECT_FALSE(channel->isPlaying());
}

TEST(Audio, TheSpeakerPlaysThroughALongFrameButCallsBackOnlyFromUpdate) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio;
    audio.openSpeaker();
    Scope scope;
    bool completed = false;
    const auto channel = audio.mixer().play(Sound::fromMp3(encodeMp3(sineFrames(440, 0.1))));
    channel->complete.add(scope, [&] { completed = true; });
    // A silent sound on the same speaker measures the time played. Waiting until it reaches 200 ms
    // ensures that the 100 ms tone is over, and the loop gives up after about 20 s.
    const auto clock = audio.mixer().play(levelSound(0, 60));

    for (int waited = 0; clock->position() < 200 && waited < 2000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_DOUBLE_EQ(channel->position(), 100);
    EXPECT_FALSE(completed);
    // The speaker has played the tone without any update, but the completion waits for this call,
    // so listeners run on the caller's thread.
    audio.update(0);
    EXPECT_TRUE(completed);
}

TEST(Audio, WithoutASpeakerSoundsStillRunTheirCourse) {
    ::setenv("SDL_AUDIODRIVER", "absent", 1);
    const ErrorCapture errors;
    Audio audio;
    audio.openSpeaker();
    const auto channel = audio.mixer().play(levelSound(1, 0.1));
    // Without a device to pull the sound, update() itself moves the channels on. The failed
    // opening is logged just once.
    audio.update(0.2);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(errors.lines.size(), 1U);
}

} // namespace
} // namespace vrombo
