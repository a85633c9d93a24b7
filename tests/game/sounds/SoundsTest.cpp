/*
 * Plays the game's sounds on a headless device and checks by ear what comes out. The fixture
 * writes tones as mp3 files into a temporary directory, loads them through Sounds and measures the
 * recorded output at each tone's pitch. Listening itself moves the clock on by a tenth of a
 * second, so the order of plays and the time between them are part of what is tested. Sound sets
 * have to be loaded before they can be heard, and SoundStates decides which kinds of sound come
 * through.
 */
#include "game/sounds/Sounds.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/audio/Audio.h"
#include "engine/storage/LocalStores.h"
#include "game/sounds/SoundStates.h"
#include "support/Paths.h"
#include "support/TestSounds.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double TONE_AMPLITUDE = 0.4;

/// Each of these files is a tone of its own, so the output tells which are playing. All others are missing.
const std::vector<std::string> FILES = {
    "tracks/menu_track",   "tracks/game_track",   "ui/button",         "stunts/flip_01",
    "stunts/flip_02",      "stunts/dead_01",      "stunts/fly_01",     "stunts/hooray",
    "objects/barrel_hit0", "objects/barrel_hit1", "objects/wood_hit0",
};

// The pitch follows from the place in FILES: "tracks/menu_track" at 0 gives 500 Hz, "ui/button" at
// 2 gives 1100 Hz. A name that is not listed gets the pitch after the last one, 3800 Hz, so a new
// file must be added to the list to be heard under its name.
double hertzOf(const std::string& file) {
    return 500 + 300 * static_cast<double>(std::ranges::find(FILES, file) - FILES.begin());
}

class SoundsTest : public testing::Test {
protected:
    SoundsTest() {
        for (const std::string& file : FILES) {
            // A track outlasts several recordings, while an effect is as long as one of them and
            // so is over before the next is taken.
            const double seconds = file.starts_with("tracks") ? 2 : 0.1;
            writeFile(dir / ("sounds/" + file + ".mp3"), encodeMp3(sineFrames(hertzOf(file), seconds, TONE_AMPLITUDE)));
        }
        // The game's own settings are used, so a changed volume in that file can fail the tests
        // here.
        sounds.setXml(parseXml(readTextFile(sourceDir() / "content/data/sounds.xml")));
        headless.audio().startRecording();
    }

    // The callbacks are empty because the second of device time at the end is what lets the loads
    // finish.
    void loadAll() {
        sounds.loadUnSfx();
        sounds.loadMenuSfx(scope, [] {});
        sounds.loadIngameSfx(scope, [] {});
        headless.advance(1);
    }

    Frames record() {
        // The first take throws away what has sounded since the last one, so the frames returned
        // cover just the tenth of a second that follows.
        headless.audio().takeRecording();
        headless.advance(0.1);
        return headless.audio().takeRecording();
    }

    /// The names of what is heard in the next tenth of a second.
    std::vector<std::string> hear() {
        const Frames frames = record();
        std::vector<std::string> names;
        // Names come out in the order of FILES, not in the order of play, and expectations must
        // list them that way. The threshold lies well below an effect at 0.4 and a track at 0.6 *
        // 0.4 = 0.24.
        for (const std::string& file : FILES)
            if (amplitudeAt(hertzOf(file), frames) > 0.05)
                names.push_back(assetName(file));
        return names;
    }

    // Declared first, it is already capturing when the members after it are built, and it outlives
    // them.
    ErrorCapture missingFiles;
    TempDir dir;
    HeadlessDevice headless{{.appDir = dir.path()}};
    Sounds& sounds = Sounds::instance();
    Scope scope;
};

TEST_F(SoundsTest, TheTracksTakeTurnsAndLoopAtTheirSetVolumes) {
    loadAll();
    sounds.playMenuTrack();
    // Past the end of the two-second track, so a tone after this proves that it loops.
    headless.advance(2.5);
    // Asking again for the track that is playing must not lay a second copy over the first, which
    // the amplitude would show.
    sounds.playMenuTrack();
    EXPECT_NEAR(amplitudeAt(hertzOf("tracks/menu_track"), record()), 0.6 * TONE_AMPLITUDE, 0.015);
    sounds.playGameTrack();
    EXPECT_THAT(hear(), ElementsAre("game_track"));
    EXPECT_EQ(sounds.enginePitch.volume(), 0.2);
    EXPECT_EQ(sounds.accel01->volume(), 1);
}

TEST_F(SoundsTest, StuntSoundsComeInTurnAndMissingOnesAreSkipped) {
    // Playing before anything is loaded has to pass in silence.
    sounds.playFlip();
    sounds.playByKey("button");
    EXPECT_THAT(hear(), IsEmpty());

    loadAll();
    // The order matters, as flips take turns: with two files present the third flip is the first
    // again. The last two cases have no file and must stay silent without stopping the game.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] { sounds.playFlip(); }, {"flip_01"}},    {[&] { sounds.playFlip(); }, {"flip_02"}},
        {[&] { sounds.playFlip(); }, {"flip_01"}},    {[&] { sounds.playDie(); }, {"dead_01"}},
        {[&] { sounds.playSndById(0); }, {"fly_01"}}, {[&] { sounds.playSndById(1); }, {"hooray"}},
        {[&] { sounds.playSndById(2); }, {}},         {[&] { sounds.landing->play(); }, {}},
    };
    for (const auto& [play, heard] : cases) {
        play();
        EXPECT_EQ(hear(), heard);
    }
}

TEST_F(SoundsTest, ImpactsSoundOnlyInViewAndNotTooOften) {
    loadAll();
    // With this view x = 500 is out of sight and x = 0 is in sight.
    sounds.inView = [](double x, double) { return x < 100; };
    sounds.playSnd("barrel", 500, 0);
    EXPECT_THAT(hear(), IsEmpty());
    // Only a tenth of a second after the unseen hit, so that one neither started the wait nor used
    // up a turn.
    sounds.playSnd("barrel", 0, 0);
    EXPECT_THAT(hear(), ElementsAre("barrel_hit0"));
    headless.advance(0.1);
    sounds.playSnd("barrel", 0, 0); // 200 ms later, which is not yet enough
    // Wood sounds although barrel is still held back, so the wait is kept for each kind of impact.
    sounds.playSnd("wood", 0, 0);
    EXPECT_THAT(hear(), ElementsAre("wood_hit0"));
    // Now 300 ms after the first barrel, which is enough, and the next file has its turn.
    sounds.playSnd("barrel", 0, 0);
    EXPECT_THAT(hear(), ElementsAre("barrel_hit1"));
}

TEST_F(SoundsTest, ASetCountsAsReadyOnceItsLoadHasReportedProgress) {
    // Longer than one frame's share of reading, so that the load reports before it ends.
    writeFile(dir / "sounds/stunts/flip_01.mp3", encodeMp3(sineFrames(hertzOf("stunts/flip_01"), 40, TONE_AMPLITUDE)));
    int first = 0;
    int second = 0;
    sounds.loadIngameSfx(scope, [&] { ++first; });
    headless.advance(1.0 / 60);
    // The set already counts as ready, so this callback runs inside the call, while the first
    // caller still waits for the real end.
    sounds.loadIngameSfx(scope, [&] { ++second; });
    EXPECT_EQ(second, 1) << "at once";
    EXPECT_EQ(first, 0);
    headless.advance(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(SoundsTest, ClearingTheMenuWhileItLoadsKeepsItsMusicOutOfTheRace) {
    sounds.loadMenuSfx(scope, [] { ADD_FAILURE(); });
    // Clearing drops the load and its callback, so playing the track later finds nothing to play.
    sounds.menuClear();
    headless.advance(1);
    sounds.playMenuTrack();
    EXPECT_THAT(hear(), IsEmpty());

    // Back on the menu it loads again, also when the screen that asked first has left for another.
    Scope left;
    sounds.loadMenuSfx(left, [] { ADD_FAILURE(); });
    left.cancel();
    // The callback starts the track itself, so it must not run before the track is there.
    sounds.loadMenuSfx(scope, [&] { sounds.playMenuTrack(); });
    headless.advance(1);
    EXPECT_THAT(hear(), ElementsAre("menu_track"));

    bool atOnce = false;
    sounds.loadMenuSfx(scope, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
    sounds.menuClear();
    EXPECT_THAT(hear(), IsEmpty());
}

TEST_F(SoundsTest, TheMusicResumesWhereTheBackgroundCutItOff) {
    loadAll();
    sounds.playMenuTrack();
    const Frames fromStart = record();
    // Together with the tenth recorded above this makes 2.0 seconds, the full length of the track.
    headless.advance(1.9);
    sounds.playByKey("button");
    sounds.deactivate();
    // A second call must not store the silence as the state to return to, or activate() would
    // bring back a volume of 0.
    sounds.deactivate();
    EXPECT_THAT(hear(), IsEmpty());
    EXPECT_EQ(sounds.enginePitch.volume(), 0);

    // It stood at its very end, so what follows is its beginning, at the volume of before.
    sounds.activate();
    EXPECT_EQ(sounds.enginePitch.volume(), 0.2);
    headless.step();
    // Exact equality also shows that the button sound cut off earlier does not come back.
    EXPECT_EQ(record(), fromStart);
}

TEST_F(SoundsTest, TheModesStepRoundAndAreStoredWithoutAFlush) {
    loadAll();
    SoundStates& states = SoundStates::instance();
    sounds.playMenuTrack();
    struct Mode {
        int state;
        int frame;
        double engineVolume;
        std::vector<std::string> heard;
    };
    // From the initial 2 the mode steps to 1, 0 and back to 2. Mode 1 silences the music and 0
    // everything, and on the return to 2 the menu track is heard again without a new call to play
    // it.
    const Mode modes[] = {{1, 2, 0.2, {"button"}}, {0, 3, 0, {}}, {2, 1, 0.2, {"menu_track", "button"}}};
    for (const Mode& mode : modes) {
        EXPECT_EQ(states.nextState(), mode.state);
        EXPECT_EQ(states.getFrame(), mode.frame);
        EXPECT_EQ(sounds.enginePitch.volume(), mode.engineVolume);
        sounds.playByKey("button");
        EXPECT_EQ(hear(), mode.heard);
        EXPECT_EQ(SaveLocalUtil("sfx").getValue("state"), Value(mode.state));
    }
    // The store still holds unwritten changes, so stepping the mode does not wait for the device.
    EXPECT_TRUE(headless.stores().open("sfx").hasPendingChanges());
}

TEST_F(SoundsTest, AStoredSilenceAlsoHoldsForSoundsLoadedLater) {
    SaveLocalUtil("sfx").saveValue("state", 0);
    // Fetching the instance before the load puts the stored mode in force, and the sounds that
    // arrive afterwards have to obey it.
    SoundStates::instance();
    loadAll();
    sounds.playGameTrack();
    sounds.playFlip();
    EXPECT_THAT(hear(), IsEmpty());
}

TEST_F(SoundsTest, AStoredModeThatDoesNotExistLeavesEverythingOn) {
    SaveLocalUtil("sfx").saveValue("state", -3);
    // Frame 1 and the step to EFFECTS_ONLY are what mode 2 gives, so -3 is treated as everything
    // on.
    EXPECT_EQ(SoundStates::instance().getFrame(), 1);
    EXPECT_EQ(SoundStates::instance().nextState(), SoundStates::EFFECTS_ONLY);
}

TEST_F(SoundsTest, BrokenSettingsAreAnError) {
    // The first document lacks the settings altogether, the second has a pitch that is not a
    // number.
    EXPECT_THROW(sounds.setXml(parseXml("<data/>")), Error);
    EXPECT_THROW(sounds.setXml(parseXml(R"(<data><pitch minPitch="low"/></data>)")), Error);
}

} // namespace
} // namespace vrombo
