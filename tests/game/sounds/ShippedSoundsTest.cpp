/*
 * Measures the sounds that ship with the game, to catch files that are silent, clipped, too much
 * alike or that click. Every sound is decoded into frames, and small helpers reduce these to
 * figures such as the mean level, the peak and the likeness of two sounds. The limits are then
 * checked sound by sound, partly together with the volumes from sounds.xml. The last test records
 * the engine tone as the device plays it.
 */
#include "base/Files.h"
#include "base/Xml.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/audio/Audio.h"
#include "framework/sound/SoundPitch.h"
#include "game/assets/BuiltIn.h"
#include "support/Paths.h"
#include "support/TestSounds.h"

#include <gtest/gtest.h>

#include <map>

namespace vrombo {
namespace {

using Span = std::span<const StereoFrame>;

SoundPtr builtInSound(const std::string& name) {
    return Sound::fromMp3(builtIn(name + ".mp3"));
}

std::map<std::string, Frames> decodeEverySound() {
    std::map<std::string, Frames> sounds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bakedAppDir() / "sounds"))
        if (entry.is_regular_file())
            sounds[entry.path().stem()] = Sound::fromMp3(readFile(entry.path()))->decode();
    for (const char* name : {"EngineLoopSnd", "AccellSnd0", "AccellSnd1", "AccellSnd2", "AccellSnd3", "Engine1"})
        sounds[name] = builtInSound(name)->decode();
    return sounds;
}

double rms(Span frames) {
    double sum = 0;
    for (const StereoFrame& frame : frames)
        sum += frame.left * frame.left + frame.right * frame.right;
    // The sum covers both channels, hence the halving.
    return std::sqrt(sum / 2 / frames.size());
}

double peak(Span frames) {
    float most = 0;
    for (const StereoFrame& frame : frames)
        most = std::max({most, std::abs(frame.left), std::abs(frame.right)});
    return most;
}

double loudestMoment(Span frames) {
    const std::size_t moment = framesIn(0.1);
    double most = 0;
    // The windows overlap by three quarters, so a short burst is not split between two of them. A
    // sound shorter than one window gives 0.
    for (std::size_t start = 0; start + moment <= frames.size(); start += moment / 4)
        most = std::max(most, rms(frames.subspan(start, moment)));
    return most;
}

/// 1 for two sounds that begin alike but for their volume, about 0 for two that have nothing in common.
double likeness(Span a, Span b) {
    const std::size_t count = std::min({a.size(), b.size(), framesIn(2)});
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += a[i].left * b[i].left + a[i].right * b[i].right;
    // Dividing by both levels removes the volume: for a copy at half volume the sum is halved and
    // so is one level, which gives 1 again. The absolute value makes an inverted copy count as
    // alike too.
    return std::abs(sum) / 2 / count / rms(a.first(count)) / rms(b.first(count));
}

double volumeOf(std::string_view key) {
    const XmlElement volumes = parseXml(readTextFile(bakedAppDir() / "data/sounds.xml"));
    for (const XmlElement& item : volumes.children)
        if (item.text("id") == key)
            return item.number("volume");
    // A sound without an entry plays at full volume.
    return 1;
}

bool isLoop(const std::string& name) {
    return name.ends_with("_track") || name == "EngineLoopSnd" || name == "Engine1";
}

TEST(ShippedSounds, AllAreAudibleUnclippedDistinctAndFreeOfClicksAtTheirEnds) {
    const auto sounds = decodeEverySound();
    EXPECT_EQ(sounds.size(), 31U + 6U);
    for (const auto& [name, frames] : sounds) {
        SCOPED_TRACE(name);
        ASSERT_GT(frames.size(), framesIn(name.ends_with("_track") ? 60 : 0.1));
        EXPECT_GT(loudestMoment(frames), 0.02);
        EXPECT_LT(peak(frames), 0.99);
        for (const auto& [otherName, other] : sounds)
            EXPECT_TRUE(name >= otherName || likeness(frames, other) < 0.8) << "is like " << otherName;

        if (isLoop(name)) {
            const Frames ending(frames.end() - 100, frames.end());
            // A loop jumps from its last frame to its first. That step may be at most one and a
            // half times the largest one among its last 100 frames, or the seam would click.
            EXPECT_LE(largestStep({frames.back(), frames.front()}), 1.5 * largestStep(ending));
            EXPECT_GT(rms(Span(frames).last(framesIn(0.05))), rms(frames) / 10) << "a gap before the seam";
        } else {
            // A sound that is not repeated has to have faded out by its last ten frames, or its
            // end would click.
            EXPECT_LT(peak(Span(frames).last(10)), 0.005);
        }
    }
}

TEST(ShippedSounds, EveryEffectStandsAboveTheRaceMusic) {
    const auto sounds = decodeEverySound();
    const double music = rms(sounds.at("game_track")) * volumeOf("game_track");
    for (const auto& [name, frames] : sounds) {
        const double stacking = name == "engine_finish" ? 5 : 1; // each part of the rider starts a copy
        // The loudest tenth of a second is compared with the average of the music, both at their
        // volumes in the game. If the music comes to 0.05, an effect has to exceed 0.07.
        EXPECT_TRUE(isLoop(name) || stacking * loudestMoment(frames) * volumeOf(name) > 1.4 * music) << name;
    }
}

TEST(ShippedSounds, TheEngineToneTurnsBackWithoutAClickOrAGapAtAnyRate) {
    HeadlessDevice headless;
    headless.audio().startRecording();
    const SoundPtr source = builtInSound("Engine1");
    const Frames frames = source->decode();
    for (const double rate : {0.3, 0.7, 1.0, 1.35, 1.8}) {
        SCOPED_TRACE(rate);
        SoundPitch tone(source);
        tone.play(rate);
        headless.advance(0.1);
        // Throws away the start of the tone, so that only steady playing is judged.
        headless.audio().takeRecording();
        // The length is in milliseconds and is stretched by the rate: a source of 2000 at rate 0.5
        // would take 4 seconds. A full pass recorded from the middle of the loop is sure to
        // contain the turn back.
        headless.advance(source->length() / 1000 / rate);
        const Frames heard = headless.audio().takeRecording();
        tone.stop();

        // At a lower rate the same wave is spread over more frames, so neighbouring frames must
        // lie closer together in proportion. The extra 5 percent leaves room for interpolation.
        EXPECT_LE(largestStep(heard), 1.05 * rate * largestStep(frames));
        const std::size_t moment = framesIn(0.03 / rate); // a few firings
        double quietest = 1;
        for (std::size_t start = 0; start + moment <= heard.size(); start += moment / 4)
            quietest = std::min(quietest, rms(Span(heard).subspan(start, moment)));
        // A gap at the turn would make at least one window much quieter than the source is on
        // average.
        EXPECT_GT(quietest, 0.6 * rms(frames));
    }
}

} // namespace
} // namespace vrombo
