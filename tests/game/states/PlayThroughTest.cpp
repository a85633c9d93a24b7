/*
 * Plays the game from its first launch to a second one with simulated touches and keys, at the
 * size of a phone screen. The first launch rides a whole world, buys a bike, opens a gate, visits
 * the cyber zone and quits. The second checks that this progress was kept. The steps build on one
 * another: the stars from the rides pay for the bike and the gate, and each step starts on the
 * screen where the one before it ended.
 */
#include "base/Log.h"
#include "game/GameTest.h"
#include "game/gui/common/SfxButton.h"
#include "game/gui/ingame/FinishGUI.h"
#include "game/gui/ingame/InGameGUI.h"
#include "game/gui/map/LevelMapGUI.h"
#include "game/gui/map/LockButton.h"
#include "game/gui/menu/MenuGUI.h"
#include "game/sounds/SoundStates.h"

#include <fmt/core.h>

namespace vrombo {
namespace {

/// A whole evening with the game, by touches and keys alone.
class Evening {
public:
    explicit Evening(const TestApp& app) : game_(onAPhone(app.options())) {}

    void firstLaunch() {
        game_.bootToMenu();
        // One tap sets the mode to EFFECTS_ONLY, which the second launch looks for.
        game_.tapOn(SfxButton::instance());
        game_.tapOn(*game_.top<MenuGUI>()->play_btn);
        rideTheFirstWorld();
        buyTheChopper();
        openTheGate();
        visitTheCyberZone();
        quit();
    }

    void secondLaunch() {
        game_.bootToMenu();
        EXPECT_EQ(SoundStates::instance().state(), SoundStates::EFFECTS_ONLY);
        game_.tapOn(*game_.top<MenuGUI>()->play_btn);
        game_.waitForState("LevelMap");
        // Fifteen levels can give 45 stars, so a few may be lost on the way.
        EXPECT_GE(Inventory::instance().getTotalStars(), 14 * 3);
        EXPECT_EQ(game_.all<LockButton>().size(), 3u);
        // Level 16 is open but was left unfinished, so it is still the furthest.
        EXPECT_EQ(game_.top<MapGUI>()->maxId, 16);
        EXPECT_EQ(Inventory::instance().skin(), 2);

        game_.tapOn(*game_.top<LevelMapGUI>()->cyber_btn);
        game_.waitFor("3/30");
    }

private:
    // Takes the options by value, so those of the app stay as they are.
    static DeviceOptions onAPhone(DeviceOptions options) {
        options.size = {1280, 720};
        return options;
    }

    void rideByTouch(int raceId) {
        game_.waitForState("Race");
        const Vec2 throttle = game_.placeOf("un/ingame", "accel_btn", Edge::Right);
        game_.touchBegin(throttle);
        // The ride gets at most 120 seconds of game time. The throttle stays down throughout, also
        // while a fallen rider is revived by a tap elsewhere.
        for (int seconds = 0; seconds < 120 && !game_.race().finished(); ++seconds) {
            game_.advance(1);
            if (game_.sees("Tap to revive"))
                game_.tap({400, 200}, 1);
        }
        game_.touchEnd(throttle);
        game_.waitForResults();
        EXPECT_TRUE(game_.sees(fmt::format("Level {:02} Finished", raceId)));
    }

    void rideTheFirstWorld() {
        for (int raceId = 1; raceId <= 15; ++raceId) {
            rideByTouch(raceId);
            // Leads to the next race, for which rideByTouch() waits. After level 15 the gate is
            // shut, so it leads to the map instead.
            game_.tapOn(*game_.top<FinishGUI>()->next_btn);
        }
        game_.waitFor("Tap to unlock");
    }

    void buyTheChopper() {
        game_.tap({36, 24});
        game_.waitFor("Bike Shop");
        game_.drag({600, 220}, -275);
        game_.tap(game_.placeOf("shop/shop", "right_arrow_btn", Edge::Right));
        game_.tapText("EQUIP");
        game_.tap(game_.placeOf("shop/shop", "back_btn", Edge::Left));
    }

    void openTheGate() {
        game_.tapText("Tap to unlock");
        game_.tapText("16");
        game_.waitFor("#16");
        // Level 16 is entered to show that it is open, and then left through the pause panel
        // without a finish.
        game_.tapOn(*game_.top<InGameGUI>()->pause_btn);
        game_.tapOn(*game_.top<PauseGUI>()->exit_btn);
        game_.waitForState("LevelMap");
    }

    void visitTheCyberZone() {
        game_.tapKey(keys::BACK);
        game_.waitForState("Menu");
        // The stars are long enough for the promotion, which needs a moment to appear over the
        // menu.
        game_.advance(1);
        game_.tap(game_.stage().size() / 2); // the promotion
        game_.waitForState("CyberLevelMap");
        game_.tapText("01");
        // Three gears from this one level give the 3/30 that both launches look for.
        rideByTouch(1);
        game_.tapOn(*game_.top<FinishGUI>()->exit_btn);
        game_.waitFor("3/30");
        game_.tapOn(*game_.top<MapGUI>()->back_btn);
        game_.waitForState("Menu");
    }

    void quit() {
        // No time passes between the two presses, so the second counts as a confirmation.
        game_.tapKey(keys::BACK);
        game_.tapKey(keys::BACK);
        EXPECT_TRUE(game_.exitRequested());
    }

    PlayedGame game_;
};

TEST(PlayThrough, FromTheFirstLaunchToASecondThatFindsTheProgress) {
    const TestApp app;
    app.restore("data/maps/1.rrl");
    // The first launch runs in a process of its own, so singletons such as the inventory vanish
    // with it and the second launch can find just what was stored on the device. Failures in that
    // process have to come back through the returned value, or they would go unnoticed here.
    ASSERT_TRUE(succeedsInOwnProcess([&app] {
        const ErrorCapture errors;
        Evening(app).firstLaunch();
        EXPECT_THAT(errors.lines, testing::IsEmpty());
        return !testing::Test::HasFailure();
    }));
    Evening(app).secondLaunch();
}

} // namespace
} // namespace vrombo
