/*
 * Checks what happens between the finish line and the next screen: storing the result, the results
 * panel, the bike advert, the rate prompt, the cyber bike popup and the ways out. Several of these
 * are due some seconds after the finish, so many tests leave in between and then make sure that
 * nothing arrives late in the next race. The results panel is reused from race to race, and it
 * takes touches once its advert has loaded and no popup holds it.
 */
#include "base/Log.h"
#include "engine/skeleton/Armature.h"
#include "engine/storage/LocalStores.h"
#include "game/GameTest.h"
#include "game/assets/RaceAssetsLoader.h"
#include "game/data/GameConfig.h"
#include "game/data/RacesData.h"
#include "game/gui/common/Dialog.h"
#include "game/gui/ingame/BikeAdvert.h"
#include "game/gui/ingame/FinishGUI.h"
#include "game/gui/shop/ShopGUI.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/world/VekGameCore.h"
#include "game/states/Routes.h"

namespace vrombo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr const char* ENJOYING = "Are you enjoying Vrombo?";

class PostRace : public GameTest {
protected:
    FinishGUI& results() { return *game.top<FinishGUI>(); }

    /// Waits for the race of that level, and for all that the last post-race may have left pending.
    void expectQuietRace(const std::string& number) {
        // Three seconds are enough for late results or a popup to turn up. The texts must be just
        // the clock, still at zero, and the level number, so anything left over fails the match.
        game.waitForState("Race");
        game.advance(3);
        EXPECT_THAT(game.texts(), UnorderedElementsAre("00.00", number));
    }

    // The five minutes in the menu make the run old enough for the rate prompt.
    void finishLateInTheRun(int raceId) {
        game.bootToMenu();
        game.advance(300);
        game.startRace(CAMPAIGN, raceId);
        game.rideToFinish();
    }

    // Nine levels with three gears make 27, and the ride of level 10 has to bring the last three.
    void earnTheLastGears() {
        game.finishLevels(CYBER, 9, 3);
        game.startRace(CYBER, 10);
        game.rideToFinish();
    }
};

TEST(Routes, NextLeadsToTheFollowingLevelOnlyWhereThereIsOneToPlay) {
    // Level 15 goes on to 16 only with world 1 open, and 75 and cyber 10 have no successor. An
    // earned cyber bike comes before all this: cyber 4 leads to the campaign map although 5 would
    // follow.
    const struct {
        int zone;
        int level;
        std::set<int> worlds;
        bool earnedCyberBike;
        const char* state;
    } cases[] = {
        {0, 14, {0}, false, "PreRace"},     {0, 15, {0}, false, "LevelMap"}, {0, 15, {0, 1}, false, "PreRace"},
        {0, 75, {4, 5}, false, "LevelMap"}, {1, 9, {0}, false, "PreRace"},   {1, 10, {0}, false, "CyberLevelMap"},
        {1, 4, {0}, true, "LevelMap"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(routeAfter(c.zone, c.level, c.worlds, c.earnedCyberBike), c.state) << c.zone << " " << c.level;
}

TEST_F(PostRace, AFinishIsOnTheDeviceBeforeAnythingIsShown) {
    // A target of 0 seconds cannot be met, so a ride of less than 20 seconds gets two stars out of
    // three.
    app.writeLevel(CAMPAIGN, 7, "0,20,30");
    game.startRace(CAMPAIGN, 7);
    game.rideToFinish();
    EXPECT_EQ(inventory.getRaceResult(CAMPAIGN, 7), 2);
    EXPECT_GT(inventory.getTotalScore(CAMPAIGN), 1300);
    // Nothing is pending right after the finish, so the result survives even if the game is closed
    // before the panel appears.
    EXPECT_FALSE(game.stores().open("racedemo").hasPendingChanges());

    game.advance(0.9);
    EXPECT_FALSE(game.top<FinishGUI>());
    game.waitFor("Level 07 Finished");
    ASSERT_THAT(game.texts(), IsSupersetOf({"0 sec.", "20 sec.", "30 sec."}));
    EXPECT_LT(game.findText("30 sec.")->x, game.findText("0 sec.")->x) << "the first star is the easiest";
    game.advance(1.5);
    EXPECT_THAT(game.texts(), Contains(StartsWith("NEW BEST TIME\n")));
}

TEST_F(PostRace, ASlowerRunLeavesTheRecordAloneAndMissingTargetsShowEmpty) {
    app.writeLevel(CAMPAIGN, 2, "25");
    game.bootToMenu();
    // Half a second is a record that the ride cannot beat, so stars, score and badge must stay as
    // they were.
    inventory.setRaceResult(CAMPAIGN, 2, 3, 0.5);
    playLevel(CAMPAIGN, 2);
    game.advance(3);
    EXPECT_EQ(inventory.getRaceResult(CAMPAIGN, 2), 3);
    EXPECT_EQ(inventory.getTotalScore(CAMPAIGN), 0);
    // The level names a single target, so the other two places must show no time.
    EXPECT_THAT(game.texts(), Contains(testing::EndsWith("sec.")).Times(2)) << "the time and one target";
    EXPECT_THAT(game.texts(), testing::Not(Contains(StartsWith("NEW BEST TIME"))));
}

TEST_F(PostRace, OnlyTheFirstWayOutCounts) {
    playLevel(CAMPAIGN, 2);
    // Counted on level 2 and compared on level 3, so a world built twice would show as extra
    // objects.
    const std::size_t objects = VekGameCore::instance().objects().size();
    game.tapKey(keys::SPACE);
    game.tapKey(keys::SPACE);
    // The first Space has already chosen level 3, so neither a second Next nor a restart may
    // change that.
    game.tapKey('R');
    expectQuietRace("#3");
    EXPECT_EQ(VekGameCore::instance().objects().size(), objects) << "one world, not two";
}

TEST_F(PostRace, NextNeedsAFinish) {
    game.startRace(CYBER, 2);
    game.tapKey('R');
    // The race has been restarted but not finished, so Next must do nothing and level 2 stays.
    game.tapKey(keys::SPACE);
    expectQuietRace("#2");

    game.tapKey('Q');
    // The way to the map is already taken, and Space must not turn it into another race.
    game.tapKey(keys::SPACE);
    game.waitForState("CyberLevelMap");
    EXPECT_TRUE(VekGameCore::instance().objects().empty());
    EXPECT_EQ(inventory.getRaceResult(CYBER, 2), std::nullopt);
}

TEST_F(PostRace, LeavingCancelsTheResultsThatAreStillDue) {
    game.startRace(CAMPAIGN, 2);
    game.rideToFinish();
    game.advance(0.9); // the results fall due while the curtain closes
    game.tapKey(keys::SPACE);
    expectQuietRace("#3");
}

TEST_F(PostRace, TheReusedResultsStartAfreshAfterBeingLeftInMidMotion) {
    const auto looks = [&] {
        std::vector<Rect> boxes;
        // The advert is left out because it shows another bike each time and would make the boxes
        // differ.
        for (const DisplayObjectPtr& child : results().children())
            if (!dynamic_cast<BikeAdvert*>(child.get()))
                boxes.push_back(child->globalBounds());
        return boxes;
    };
    playLevel(CAMPAIGN, 2);
    // The reference is taken after three seconds, when all motion has ended. The last round below
    // runs just as long, so the boxes can be compared exactly.
    game.advance(3);
    const std::vector<Rect> settled = looks();

    // Set up again while the stars fall, the panel shakes and the badge slides.
    for (const double seconds : {0.45, 2.5, 3.0}) {
        results().setup();
        game.advance(seconds);
    }
    EXPECT_EQ(looks(), settled);
}

TEST_F(PostRace, TheAdvertMovesOnEvenIfLeftWhileItLoadsAndOpensTheShopOnItsBike) {
    playLevel(CAMPAIGN, 2);
    EXPECT_EQ(game.top<BikeAdvert>()->shopBikeId(), 4);
    // Leaves while the advert is still loading. Set up again, the screen must wait for its advert
    // and take no touches until then.
    results().hide();
    results().setup();
    EXPECT_FALSE(results().touchable);

    playLevel(CAMPAIGN, 3);
    EXPECT_EQ(game.top<BikeAdvert>()->shopBikeId(), 5);
    // A single figure on the stage shows that the abandoned load did not add its bike later.
    EXPECT_EQ(game.all<Armature>().size(), 1u);
    game.tap(game.placeOf("un/ingame", "shop_btn"));
    game.waitFor("Price:\n      100");
}

TEST_F(PostRace, ABikeEquippedInTheShopRidesTheRestartAndTheShopGoes) {
    // Ninety stars are enough for the advertised bike 4, on which the shop opens.
    game.finishLevels(CAMPAIGN, 30, 3);
    playLevel(CAMPAIGN, 2);
    game.tap(game.placeOf("un/ingame", "shop_btn"));
    game.waitFor("Bike Shop");
    game.tapText("EQUIP");
    // Restarts with the shop still open, so the race must take the new bike and the shop must not
    // come back with the next results.
    game.tapKey('R');
    expectQuietRace("#2");
    EXPECT_EQ(RaceAssetsLoader::currentBike, 4);

    game.rideToFinish();
    game.waitForResults();
    EXPECT_FALSE(game.top<ShopGUI>());
}

TEST_F(PostRace, AShopThatIsLeftAtAnyMomentOfItsLoadDoesNotHoldUpTheNextLevel) {
    // Each round leaves at a different frame of the shop's load. A load left unfinished must not
    // block that of level 3.
    for (int frames = 10; frames < 25; ++frames) {
        SCOPED_TRACE(frames);
        playLevel(CAMPAIGN, 2);
        game.tap(game.placeOf("un/ingame", "shop_btn"));
        game.step(frames);
        game.tapKey(keys::SPACE);
        expectQuietRace("#3");
    }
}

TEST_F(PostRace, TheRatePromptComesLateAndOnceAndCanOpenTheStore) {
    playLevel(CAMPAIGN, 4);
    EXPECT_FALSE(game.sees(ENJOYING)) << "too early in the run";
    // The run is now long enough, but level 3 is still too early. The prompt needs both a late run
    // and a late enough level.
    finishLateInTheRun(3);
    game.waitForResults();
    EXPECT_FALSE(game.sees(ENJOYING)) << "too early in the game";

    finishLateInTheRun(4);
    game.waitFor(ENJOYING);
    // Leaving without an answer does not use up the prompt, so the next finish asks again.
    game.tapKey('R');
    expectQuietRace("#4");

    game.rideToFinish();
    game.waitFor(ENJOYING);
    game.tapText("Yes");
    game.waitFor("Would you like to rate the game?");
    game.tapText("Yes");
    game.waitForResults();
    EXPECT_THAT(game.openedUrls(), testing::ElementsAre("market://details?id=org.example.vrombo"));
    // The choice is stored, and the finish of level 5 stays without a prompt.
    EXPECT_EQ(game.stores().open("rate").data()["never"], Value(true));

    playLevel(CAMPAIGN, 5);
    EXPECT_FALSE(game.sees(ENJOYING));
}

TEST_F(PostRace, ANoEndsTheRatePromptAndLeavingCancelsTheResultsAfterIt) {
    finishLateInTheRun(4);
    game.waitFor(ENJOYING);
    game.tapText("No");
    // The answer lets the results come next, and the player leaves before they do.
    game.advance(0.35);
    game.tapKey(keys::SPACE);
    expectQuietRace("#5");
    EXPECT_FALSE(GameConfig::RATE);
    EXPECT_TRUE(game.openedUrls().empty());
}

TEST_F(PostRace, TheLastGearsBringTheCyberBikeAndNextLeadsToTheCampaign) {
    earnTheLastGears();
    game.waitFor("YOU WIN!");
    game.tapText("EQUIP");
    game.advance(0.6);
    EXPECT_EQ(inventory.skin(), 9);
    game.tapOn(*results().next_btn);
    game.waitForState("LevelMap");

    // All gears were already earned, so finishing level 10 again must not bring the popup back.
    playLevel(CYBER, 10);
    game.advance(3);
    EXPECT_FALSE(game.sees("YOU WIN!"));
}

TEST_F(PostRace, TheResultsWaitForTheCyberPopupWhoseOkChangesNothing) {
    game.bootToMenu();
    // With skins 3 and 4 owned one bike is left to advertise. Its art is loaded at the first
    // results, so nothing but the popup can end the wait at the second.
    inventory.unlockSkin(3);
    inventory.unlockSkin(4);
    playLevel(CAMPAIGN, 2); // the one advert that is left stays loaded, so no load ends the wait
    earnTheLastGears();
    game.waitFor("YOU WIN!");
    EXPECT_FALSE(results().touchable);
    game.tapText("OK");
    EXPECT_TRUE(results().touchable);
    // OK closes the popup without taking the bike, which stays unowned.
    EXPECT_FALSE(inventory.isSkinAvailable(9));
}

TEST_F(PostRace, TheResultsWaitForTheCyberPopupThoughTheirAdvertArrivesMeanwhile) {
    earnTheLastGears(); // the first results of the run, so their advert has yet to load
    ASSERT_TRUE(game.runUntil([&] { return game.all<Armature>().size() == 1; }));
    // The advert has just arrived, which would normally free the touches, but the popup is still
    // due and has to keep them held. The tap on Next below must therefore have no effect.
    game.step(2);
    EXPECT_FALSE(results().touchable);
    game.tapOn(*results().next_btn);
    game.waitFor("YOU WIN!");
    EXPECT_EQ(game.state(), "PostRace");
    EXPECT_FALSE(results().touchable);
    game.tapText("OK");
    EXPECT_TRUE(results().touchable);

    // A hold that ends first still leaves the screen waiting for its advert.
    results().hide();
    results().setup();
    // The hold and the load are separate reasons to wait, and ending one must not end the other.
    results().holdTouches(true);
    results().holdTouches(false);
    EXPECT_FALSE(results().touchable);
    game.waitForResults();
}

TEST_F(PostRace, LeavingCancelsTheCyberPopupThatIsStillDue) {
    earnTheLastGears();
    // Just before the popup is due. The restart must cancel it, and the hold it placed on the
    // results must not carry over to the next finish.
    game.advance(2.9);
    game.tapKey('R');
    expectQuietRace("#10");
    game.rideToFinish();
    game.waitForResults();
}

TEST_F(PostRace, AnOpenCyberPopupGoesWithTheResults) {
    earnTheLastGears();
    game.waitFor("YOU WIN!");
    // The key restarts even under the popup, which must go with the screen and give no bike.
    game.tapKey('R');
    expectQuietRace("#10");
    EXPECT_FALSE(inventory.isSkinAvailable(9));
}

TEST_F(PostRace, ANextLevelThatCannotBeReadLeadsToTheMapWhichWorksOn) {
    // The content cannot be read as a level, so Next ends on the cyber map with a message instead
    // of a race.
    app.write("data/maps_cyber/2.rrl", "neither form");
    playLevel(CYBER, 1);
    const ErrorCapture errors;
    game.tapOn(*results().next_btn);
    game.waitFor("Level could not be loaded");
    EXPECT_EQ(game.state(), "CyberLevelMap");
    EXPECT_THAT(errors.lines, Contains(HasSubstr("maps_cyber/2.rrl")));

    game.tapText("OK");
    game.advance(0.6);
    game.tapText("01");
    expectQuietRace("#1");
}

using PostRaceWithServices = GameWithServicesTest;

TEST_F(PostRaceWithServices, AnInterstitialStopsTheWorldAndTheResultsFollowIt) {
    game.startRace(CAMPAIGN, 2);
    game.rideToFinish();
    const double line = game.bike().x;
    game.advance(1.1);
    // The interstitial is up by now and the world stands. The bike must be at this very place when
    // the results come, so the race did not run on behind the ad.
    const double rest = game.bike().x;
    EXPECT_GT(rest, line) << "the world runs on until then";
    game.advance(2);
    // Two more seconds would be enough for the results, so their absence shows that they wait for
    // the ad to be closed.
    EXPECT_FALSE(game.top<FinishGUI>());

    game.tap({360, 240});
    game.waitForResults();
    EXPECT_EQ(game.bike().x, rest);
}

} // namespace
} // namespace vrombo
