/*
 * Plays races through a simulated game and checks what the player would notice: the clock, touches
 * and keys, pausing, reviving, finishing, banners and sound. A test starts a race, feeds it input,
 * advances game time and then reads the bike, the timer, the visible texts or the stored results.
 * Throttle set with ride stays set until it is changed, and the pedal flags are static, so the
 * order of input and time steps decides what a check sees.
 */
#include "engine/audio/Audio.h"
#include "game/GameTest.h"
#include "game/data/RacesData.h"
#include "game/gui/ingame/InGameGUI.h"
#include "game/gui/ingame/RaceTime.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/bike/PlayerController.h"
#include "game/sounds/Sounds.h"
#include "support/Allocations.h"

namespace vrombo {
namespace {

constexpr double FRAME = 1.0 / 60; // s

class Race : public GameTest {
protected:
    // Returns with the throttle still held, so a caller that wants the bike to stay put must call
    // ride(0). A failed ASSERT here leaves only this helper, and the test itself goes on.
    void rideTo(double x) {
        game.ride(1);
        ASSERT_TRUE(game.runUntil([&] { return game.bike().x > x; }));
    }
    // Calls the handler for the driver touching the ground directly, so a wreck needs no real fall
    // and happens at a known place.
    void crash() { game.bike().processDriverGround(); }
    Vec2 control(std::string_view name) { return game.placeOf("un/ingame", name); }
};

TEST_F(Race, TheClockStartsWithTheFirstInputAndLevelOneWaitsTwoSeconds) {
    game.startRace(CAMPAIGN, 2);
    game.advance(1);
    game.ride(1);
    // Two frames after the input the clock still reads zero, and the third adds exactly one frame.
    game.step(2);
    EXPECT_EQ(game.race().timer(), 0);
    game.step();
    EXPECT_DOUBLE_EQ(game.race().timer(), FRAME);

    game.startRace(CYBER, 1);
    game.advance(1.9);
    EXPECT_FALSE(game.bike().started);
    EXPECT_TRUE(game.sees("#1"));
    // This brings the wait to 2.1 s, just past the two seconds, while the check above stood at 1.9
    // s.
    game.advance(0.2);
    EXPECT_TRUE(game.bike().started);
}

TEST_F(Race, TwoFingersWorkTwoControlsAndEachKeepsItsOwnUntilItLifts) {
    game.startRace(CAMPAIGN, 2);
    game.advance(0.5);
    game.touchBegin(control("accel_btn") + Vec2{60, 0}, 0);
    game.touchBegin(control("back_tilt_btn"), 1);
    // Finger 0 slides far off the accelerator, but a control belongs to the finger that pressed
    // it, so the bike must keep accelerating.
    game.touchMove({360, 100}, 0);
    game.advance(0.4);
    EXPECT_GT(game.bike().x, TestApp::START_X + 10);
    EXPECT_LT(game.bike().rotation, -0.1) << "a wheelie";

    game.touchEnd(control("back_tilt_btn"), 1);
    EXPECT_TRUE(PlayerController::accel);
    EXPECT_FALSE(PlayerController::back_tilt);

    game.tapKey('P');
    // The finger lifts while the pause hides the control and away from where it was pressed. If
    // that release were missed, the throttle would stick after resuming.
    game.touchEnd({360, 100}, 0);
    EXPECT_FALSE(PlayerController::accel) << "a hidden control is let go as well";

    game.tapKey('P');
    game.touchBegin(control("brake_btn") - Vec2{60, 0});
    game.touchMove(control("brake_btn"));
    EXPECT_FALSE(PlayerController::brake) << "sliding onto a control does not press it";
}

TEST_F(Race, PauseStopsTheWorldTheClockAndTheEngine) {
    game.startRace(CAMPAIGN, 2);
    rideTo(TestApp::START_X + 100);
    const SoundPitch& tone = Sounds::instance().enginePitch;
    EXPECT_TRUE(tone.isPlaying());

    game.tapOn(*game.top<InGameGUI>()->pause_btn);
    const std::pair frozen{game.bike().x, game.race().timer()};
    // Back must neither resume the race nor leave the game while the pause is open.
    game.tapKey(keys::BACK);
    game.advance(1);
    EXPECT_TRUE(game.sees("Game Paused"));
    EXPECT_EQ(std::pair(game.bike().x, game.race().timer()), frozen);
    EXPECT_FALSE(tone.isPlaying());
    EXPECT_FALSE(game.exitRequested());

    game.tapOn(*game.top<PauseGUI>()->resume_btn);
    game.step();
    EXPECT_FALSE(game.sees("Game Paused"));
    EXPECT_GT(game.bike().x, frozen.first);
    EXPECT_TRUE(tone.isPlaying());

    // Two deactivations are undone by a single activation, so they must not be counted.
    game.deactivate();
    game.deactivate();
    EXPECT_FALSE(game.displayRunning());
    game.activate();
    EXPECT_TRUE(game.displayRunning());
    EXPECT_TRUE(game.race().paused()) << "coming back is not resuming";
}

TEST_F(Race, AReviveGoesBackToTheStartOrOnFromTheCheckpoint) {
    constexpr double CHECKPOINT = 1000;
    // The level has to be written before startRace loads it.
    app.writeLevel(CAMPAIGN, 2, "30,40,50", R"({"className": "SafePointE",
        "params": {"x": 1000, "y": -50, "width": 40, "height": 200, "id": 1}})");
    game.startRace(CAMPAIGN, 2);
    rideTo(TestApp::START_X + 50);
    game.tapKey(keys::SPACE);
    EXPECT_GT(game.race().timer(), 0) << "only the fallen are revived";

    crash();
    // Without this the revived bike would drive off, and its distance from the start or checkpoint
    // could not be checked.
    game.ride(0);
    game.step();
    EXPECT_TRUE(game.sees("Tap to revive"));
    EXPECT_FALSE(Sounds::instance().enginePitch.isPlaying());
    game.tapKey('P');
    game.tapKey(keys::SPACE);
    EXPECT_TRUE(game.bike().dead) << "not during a pause";
    game.tapKey('P');
    game.tap({360, 200});
    EXPECT_FALSE(game.sees("Tap to revive"));
    EXPECT_NEAR(game.bike().x, TestApp::START_X, 5);
    // A revival at the start resets the clock, whereas after the checkpoint below it runs on and
    // even counts the 0.2 s spent lying there.
    EXPECT_EQ(game.race().timer(), 0);

    rideTo(CHECKPOINT + 100);
    crash();
    game.ride(0);
    const double crashTime = game.race().timer();
    game.advance(0.2);
    game.tapKey(keys::SPACE);
    EXPECT_NEAR(game.bike().x, CHECKPOINT, 5);
    EXPECT_GT(game.race().timer(), crashTime + 0.2);
}

TEST(WideRace, TheReviveOverlayReachesTheEdgeOfTheStage) {
    const TestApp app;
    DeviceOptions options = app.options();
    options.size = {2400, 1080};
    PlayedGame game(options);
    game.startRace(GameData::CAMPAIGN, 2);
    game.bike().processDriverGround();
    // The tap lands on the last column of a 2400 by 1080 screen, which an overlay sized for a
    // narrower stage would not cover.
    game.tap({game.stage().size().x - 1, 200});
    EXPECT_FALSE(game.bike().dead);
}

TEST_F(Race, ARiderThrownOverTheLineFinishesAndLosesTheOverlay) {
    game.startRace(CAMPAIGN, 2);
    rideTo(TestApp::FINISH_X - 150);
    // The throw happens 150 short of the line, so only the wreck's momentum can carry it across,
    // with no revival.
    crash();
    game.waitForResults();
    EXPECT_FALSE(game.sees("Tap to revive"));
    EXPECT_EQ(inventory.getRaceResult(CAMPAIGN, 2), 3);
}

TEST_F(Race, NoKeyThrowsAFinishAwayAndTheTimeShownIsTheTimeStored) {
    game.startRace(CAMPAIGN, 2);
    game.ride(1);
    ASSERT_TRUE(game.runUntil([&] { return game.race().finished(); }));
    // In a running race these keys restart, quit and pause. Between the finish and the results
    // they must do nothing, or the result would be lost.
    for (const unsigned key : std::initializer_list<unsigned>{'R', 'Q', 'P'})
        game.pressKey(key);
    game.waitForResults();
    EXPECT_FALSE(game.sees("Game Paused"));
    EXPECT_TRUE(game.sees(timerText(inventory.getRaceTime(CAMPAIGN, 2).value())));
    EXPECT_NEAR(RacesData::data.timer, game.race().timer(), 0.01);
}

TEST_F(Race, FlipsTakeTimeOffAndABannerThatPopsInAgainStaysItsFullTime) {
    game.startRace(CAMPAIGN, 2);
    const auto pictures = [&] {
        return std::ranges::count_if(game.top<InGameGUI>()->children(), &DisplayObject::visible);
    };
    // The count of other visible pictures is taken once, when this lambda is made, so it has to be
    // created before the first stunt.
    const auto banners = [&, others = pictures()] { return pictures() - others; };

    game.bike().callbackStunt(1);
    game.advance(1);
    game.bike().callbackStunt(2);
    game.bike().callbackStunt(1);
    // The first banner popped in 2.5 s ago but again 1.5 s ago, so it is visible only if the
    // second pop restarted its time. At 2.1 s both are gone.
    game.advance(1.5);
    // No input was given, so the clock has not started and the stunts alone take it below zero.
    EXPECT_TRUE(game.sees("-02.00"));
    EXPECT_EQ(banners(), 2);
    game.advance(0.6);
    EXPECT_EQ(banners(), 0);
}

TEST_F(Race, OnlyOneTrackAndNoEngineIsHeardInAPauseOrBackOnTheMap) {
    const auto soundsLeftPlaying = [&] {
        // Ten seconds let short effects run out, so what remains is the looping music, and an
        // engine left on would make two.
        game.advance(10);
        return game.audio().mixer().channelCount();
    };
    game.startRace(CAMPAIGN, 2);
    rideTo(TestApp::START_X + 100);
    game.tapKey('P');
    EXPECT_EQ(soundsLeftPlaying(), 1u);

    game.tapKey('P');
    game.tapKey('Q');
    EXPECT_EQ(soundsLeftPlaying(), 1u);
}

TEST_F(Race, ASteadyFrameAllocatesNothing) {
    game.startRace(CAMPAIGN, 2);
    // One frame of throttle is enough to start the clock, and the timer check at the end proves
    // that the measured second belonged to a running race.
    game.ride(1);
    game.step();
    game.ride(0);
    // Five seconds let lists and caches reach their size before the count is taken.
    game.advance(5);
    const auto before = allocationCount();
    game.advance(1);
    EXPECT_EQ(allocationCount(), before);
    EXPECT_GT(game.race().timer(), 5);
}

using RaceWithServices = GameWithServicesTest;

TEST_F(RaceWithServices, ARestartReplaysTheBuiltWorldAndCountsAsAnAttempt) {
    game.openMap(CAMPAIGN);
    EXPECT_TRUE(bannerShown());
    game.startRace(CAMPAIGN, 2);
    EXPECT_FALSE(bannerShown());
    // A weak pointer does not keep the old frame alive, so if the restart rebuilt the world,
    // lock() would give null and the comparison would fail.
    const std::weak_ptr<FrameObject> frame = game.bike().frame;
    game.ride(1);
    game.advance(1);
    game.ride(0);
    game.tapKey('P');
    EXPECT_TRUE(bannerShown());

    game.tapOn(*game.top<InGameGUI>()->restart_in_btn);
    game.waitForState("Race");
    EXPECT_EQ(game.bike().frame, frame.lock());
    EXPECT_NEAR(game.bike().x, TestApp::START_X, 5);
    EXPECT_THAT(game.texts(), testing::UnorderedElementsAre("00.00", "#2"));
    EXPECT_FALSE(bannerShown());

    game.rideToFinish();
    EXPECT_TRUE(bannerShown());
    EXPECT_THAT(app.analytics(), testing::ElementsAre("load/game load/", "Level Play/Attempted/Level 2",
                                                      "Level Play/Attempted/Level 2", "Level Play/Completed/Level 2"));
}

} // namespace
} // namespace vrombo
