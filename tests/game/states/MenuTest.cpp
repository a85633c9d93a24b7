/*
 * Checks the main menu: leaving by Back, the first play, the promotion, the house ad, the credits
 * and the sound button. The fixture boots to the menu before each of its tests, so the first entry
 * is already spent, and tests of later entries go to the map and back. Much depends on timing, so
 * tests tap while the curtain moves or a download is under way.
 */
#include "base/Files.h"
#include "base/Log.h"
#include "engine/net/Http.h"
#include "game/GameTest.h"
#include "game/data/Product.h"
#include "game/gui/common/SfxButton.h"
#include "game/gui/menu/CreditsGUI.h"
#include "game/gui/menu/MenuGUI.h"
#include "game/services/HouseAdManager.h"
#include "game/services/IngameBannerInterstitial.h"
#include "game/sounds/SoundStates.h"
#include "support/LoopbackServer.h"

#include <set>

namespace vrombo {
namespace {

class Menu : public GameWithServicesTest {
protected:
    void SetUp() override { game.bootToMenu(); }

    // Returns as soon as the state is the menu, when the curtain may still be closed. A test that
    // needs the finished screen waits for the curtain itself.
    void enterAgain() {
        game.openMap(CAMPAIGN);
        game.tapKey(keys::BACK);
        ASSERT_TRUE(game.runUntil([&] { return game.state() == "Menu"; }));
    }
};

// Uses the plain fixture, because the bad entry must be stored before the game boots. A first
// launch is told by Play going straight to a race.
TEST_F(GameTest, ALastEntryThatIsNoDateCountsAsAFirstLaunch) {
    SaveLocalUtil("racedemo").saveValue("l_e", "yesterday");
    game.bootToMenu();
    game.tapOn(*game.top<MenuGUI>()->play_btn);
    game.waitForState("Race");
}

TEST_F(Menu, OnlyASecondBackWithinTwoSecondsLeavesTheGame) {
    game.tapKey(keys::BACK);
    game.advance(2.5);
    game.tapKey(keys::BACK);
    // The press after 2.5 seconds came too late to leave and counts as a new first one. The next
    // comes 1.5 seconds after it and does leave.
    game.advance(1.5);
    EXPECT_FALSE(game.exitRequested());
    game.tapKey(keys::BACK);
    EXPECT_TRUE(game.exitRequested());
}

TEST_F(Menu, BackIsIgnoredOnTheWayToAnotherScreen) {
    game.tapOn(*game.top<MenuGUI>()->cyber_btn);
    // Two quick presses would quit from a resting menu, but here the way to the cyber map is
    // already taken.
    game.tapKey(keys::BACK);
    game.tapKey(keys::BACK);
    game.waitForState("CyberLevelMap");
}

TEST_F(Menu, AFirstPlayWithoutTheBikeFileEndsOnTheMap) {
    app.remove("data/cars/1");
    const ErrorCapture errors;
    game.tapOn(*game.top<MenuGUI>()->play_btn);
    game.waitFor("Level could not be loaded");
    EXPECT_EQ(game.state(), "LevelMap");
    EXPECT_THAT(errors.lines, testing::Contains(testing::HasSubstr("data/cars/1")));
}

TEST_F(Menu, ThePromotionWaitsForTwoStarsAndComesOnce) {
    // The total is 1, 2 and then 3 stars: too few, just enough, and already shown.
    for (const bool promoted : {false, true, false}) {
        inventory.incStar();
        enterAgain();
        game.waitForCurtain();
        ASSERT_EQ(game.top<IngameBannerInterstitial>() != nullptr, promoted) << inventory.getTotalStars();
        // Closes the promotion, which would otherwise lie over the menu on the next round.
        if (promoted)
            game.tap({710, 10});
    }
}

TEST_F(Menu, APromotionTappedWhileTheMenuLoadsStillLeadsToTheCyberZone) {
    // One level with two stars is enough for the promotion to be due.
    game.finishLevels(CAMPAIGN, 1, 2);
    enterAgain();
    game.advance(0.25); // the curtain has just begun the menu's load
    game.tap({360, 240});
    game.waitForState("CyberLevelMap");
}

TEST_F(Menu, AHouseAdOpensOnceOnALaterEntryAndNotWhenThePlayerIsLeaving) {
    LoopbackServer server;
    server.serve("/ad.jpg", {readTextFile(bakedAppDir() / "data/banner/cyber.jpg")});
    // The reply names an image on the same local server, so the ad takes two requests, one after
    // the other.
    server.serve("/a/ad/18", {fmt::format(R"(<ads><ad slotid="InterstitialAd1" adurl="other" imgurl="{}"/></ads>)",
                                          server.url("/ad.jpg"))});
    Product::instance().houseAdUrl = server.url("/a/ad/");
    HouseAdManager::instance().init();
    // Runs frames until no request is open and then one second more, so a count of 0 means that no
    // ad opened and not that it was still on its way.
    const auto adsOpened = [&] {
        EXPECT_TRUE(pollUntil([&] { game.step(); }, [&] { return !game.http().busy(); }));
        game.advance(1);
        return game.all<AdOverlay>().size();
    };
    EXPECT_EQ(adsOpened(), 0u) << "the very first entry";

    enterAgain();
    EXPECT_EQ(adsOpened(), 1u);
    game.tap({710, 10});
    // Announces the ad a second time on the same entry, which must not open it again.
    HouseAdManager::instance().loaded.notify();
    EXPECT_EQ(adsOpened(), 0u);

    // A download that is still under way when the player presses Play.
    server.serve("/ad.jpg", {.neverAnswers = true});
    enterAgain();
    game.waitForCurtain();
    game.tapOn(*game.top<MenuGUI>()->play_btn);
    // Ends the hanging download by hand at the moment the player is leaving: the texture is put in
    // place and its arrival announced.
    HouseAdManager::instance().getAd()->texture = Texture::fromBitmap(Bitmap(8, 8));
    HouseAdManager::instance().loaded.notify();
    EXPECT_FALSE(game.top<AdOverlay>());
}

TEST_F(Menu, TheCreditsOpenEightDifferentPagesAndCoverTheMenu) {
    game.tap(game.placeOf("menu/menu", "credits_btn"));
    game.waitFor("Privacy Policy +\nTerms and Conditions");
    // Aimed at the place of the Play button beneath the credits, which must keep the tap to
    // themselves.
    game.tapOn(*game.top<MenuGUI>()->play_btn);
    game.advance(0.5);
    ASSERT_EQ(game.state(), "Menu");

    for (const char* link : {"glogo", "logo", "fb_btn", "g_fb_btn", "tw_btn", "g_tw_btn", "vk_btn", "privacy_btn"})
        game.tap(game.placeOf("credits/credits", link));
    // The set drops duplicates, so eight remain only if each link opened a page of its own.
    EXPECT_EQ(std::set(game.openedUrls().begin(), game.openedUrls().end()).size(), 8u);

    // Aimed 40 to the left of the button's own place, which still has to close the credits.
    game.tap(game.placeOf("credits/credits", "back_btn") - Vec2{40, 0});
    game.waitForCurtain();
    EXPECT_FALSE(game.top<CreditsGUI>());
    EXPECT_TRUE(bannerShown());
}

TEST_F(Menu, TheSoundButtonStepsTheModeAndMovesOnToThePausePanel) {
    // Skips the first child and takes the first visible one of the rest, which is the picture of
    // the current mode.
    const auto icon = [&] {
        return std::ranges::find_if(SfxButton::instance().children().subspan(1), &DisplayObject::visible)->get();
    };
    std::set<const DisplayObject*> icons;
    for (const int mode : {1, 0, 2}) {
        game.tapOn(SfxButton::instance());
        EXPECT_EQ(SoundStates::instance().state(), mode);
        icons.insert(icon());
    }
    EXPECT_EQ(icons.size(), 3u);

    // The one button instance is off the stage during the race and returns with the pause panel.
    // The mode carries on from 2, so the tap there gives 1.
    game.startRace(CAMPAIGN, 2);
    EXPECT_FALSE(game.top<SfxButton>());
    game.tapKey('P');
    game.tapOn(SfxButton::instance());
    EXPECT_EQ(SoundStates::instance().state(), 1);
}

} // namespace
} // namespace vrombo
