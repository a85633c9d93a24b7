/*
 * Follows the game's own ads from the list on a server to the overlay over the menu and on to the
 * store. A loopback server supplies the list and the pictures, the device runs frame by frame, and
 * a HouseAdTurn joins the manager to one visit to the menu. A usual test serves a list with
 * launchWith(), enters the menu, which waits for the network to fall quiet, and then taps. The
 * last two tests open the built-in promotion, whose picture comes from the app directory instead.
 */
#include "game/services/HouseAdManager.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/net/Http.h"
#include "game/assets/AssetsStorage.h"
#include "game/data/GameConfig.h"
#include "game/data/Product.h"
#include "game/services/AdManager.h"
#include "game/services/HouseAdTurn.h"
#include "game/services/IngameBannerInterstitial.h"
#include "support/LoopbackServer.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vec2 MIDDLE{400, 240};
constexpr Vec2 ON_THE_DIMMER{5, 5};
constexpr Vec2 BESIDE_THE_CLOSE_PICTURE{735, 65};

std::string ad(std::string_view slot, std::string_view adurl, std::string_view imgurl = "http://example.org/a.png") {
    // The values go into the XML as they are, so a caller has to escape them, as with &amp; in a
    // store id.
    return fmt::format(R"(<ad slotid="InterstitialAd{}" adurl="{}" imgurl="{}"/>)", slot, adurl, imgurl);
}

TEST(HouseAdList, TakesTheSoundAdsOfTheNumberedSlotsAndThenTheFallback) {
    // The numbered slots count from 1 and stop at the first gap, so slot 3 without slot 2 is
    // dropped and only the fallback follows. Of two sound ads for one slot the later wins, but one
    // that lacks its adurl does not displace the earlier. A picture must have an http or https
    // address, in capitals or not; a file or a relative path rules the ad out.
    const std::pair<std::string, std::string> cases[] = {
        {ad("FallBack", "F") + ad("2", "Q") + ad("1", "P"), "PQF"},
        {ad("1", "P") + ad("3", "R") + ad("FallBack", "F") + ad("Other", "X"), "PF"},
        {ad("1", "P") + ad("1", "Q"), "Q"},
        {R"(<ad adurl="X" imgurl="http://example.org/x.png"/>)" + ad("1", "P"), "P"},
        {ad("1", "P") + R"(<ad slotid="InterstitialAd1" imgurl="http://example.org/x.png"/>)", "P"},
        {R"(<ad slotid="InterstitialAd1" adurl="X"/>)" + ad("FallBack", "F", "HTTPS://example.org/f.png"), "F"},
        {ad("1", "X", "file:///etc/x.png") + ad("FallBack", "Y", "../hd/gui/close.png"), ""},
    };
    for (const auto& [ads, expected] : cases) {
        std::string rotation;
        for (const HouseAdvertVO& advert : readHouseAdList(parseXml("<ads>" + ads + "</ads>")))
            rotation += advert.adurl;
        EXPECT_EQ(rotation, expected) << ads;
    }
}

/// A stage of 800 x 480 with a stand-in for the menu, the banner showing, and the publisher's server.
class HouseAdsTest : public testing::Test {
protected:
    HouseAdsTest() {
        // The app directory is a temporary one and starts empty, so it gets the shipped product
        // data before Product is asked for.
        writeFile(dir / "data/product.json", readFile(sourceDir() / "content/data/product.json"));
        Product::instance().houseAdUrl = server.url("/a/ad/");
        GameConfig::GAME_W = 800;
        // Covers the whole stage and counts the touches that an overlay has let through to the
        // menu.
        headless.stage().add<Quad>(800, 480)->onTouchBegan(scope, [this] { ++menuTouches; });

        savePng(Bitmap(32, 32), dir / "close.png");
        AssetsStorage::guiAssets = std::make_shared<AssetManager>();
        AssetsStorage::guiAssets->enqueue("close.png");
        AssetsStorage::guiAssets->load(scope, [] {});
        AdManager::instance().init();
        AdManager::instance().showBanner();
        headless.step();
    }

    std::string png(int width, int height) {
        // The file stays behind in the app directory under this name. The promotion tests rely on
        // that and call png() just to put their picture there.
        savePng(Bitmap(width, height), dir / "picture.png");
        return readTextFile(dir / "picture.png");
    }

    void launchWith(const std::string& ads) {
        server.serve("/a/ad/18", {"<ads>" + ads + "</ads>"});
        // Only starts the request; the list is there after settle().
        manager.init();
    }

    void settle() {
        headless.step();
        const auto isQuiet = [this] {
            // The frame comes before the question, so that an answer just received can start the
            // next request, such as the picture after the list, and still be waited for.
            headless.step();
            return !headless.http().busy();
        };
        ASSERT_TRUE(pollUntil([] {}, isQuiet));
        // Gives an overlay the time to open fully, so that taps and sizes are taken from its final
        // state.
        headless.advance(1);
    }

    void enterMenu() {
        // emplace() first destroys the turn of the previous visit, then starts a new one.
        turn.emplace().menuIsReady();
        settle();
    }

    // The menu's quad is always on the stage and does not count.
    std::size_t openOverlays() { return headless.stage().numChildren() - 1; }
    bool bannerShows() { return headless.overlay().hitTest({400, 475}) != nullptr; }
    Vec2 pictureSize() {
        const DisplayObject* picture = headless.stage().hitTest(MIDDLE);
        return {picture->width(), picture->height()};
    }

    LoopbackServer server;
    // Declared before the device, whose settings take its path.
    TempDir dir;
    HeadlessDevice headless{{.size = {800, 480}, .appDir = dir.path(), .services = ServiceMode::Local}};
    HouseAdManager& manager = HouseAdManager::instance();
    std::optional<HouseAdTurn> turn;
    Scope scope;
    int menuTouches = 0;
    ErrorCapture errors;
};

TEST_F(HouseAdsTest, TheRotationWrapsAndPassesOverTheGameItself) {
    launchWith(ad("1", "P") + ad("2", Product::instance().storeId) + ad("3", "R"));
    // Before the list has arrived there is no ad. Later each call moves the rotation on, so the
    // loop sees two full rounds without the ad for the game's own store id.
    EXPECT_FALSE(manager.getAd());
    settle();
    for (const char* expected : {"P", "R", "P", "R"})
        EXPECT_EQ(manager.getAd()->adurl, expected);
}

TEST_F(HouseAdsTest, TheListIsReadOnceSoTheAdsHandedOutStayValid) {
    int lists = 0;
    manager.ready.add(scope, [&] { ++lists; });
    launchWith(ad("1", "P"));
    // A second call while the list is still on its way must not lead to a second reading.
    manager.init();
    settle();
    HouseAdvertVO* const handedOut = manager.getAd();

    // With a single ad in the list, the same pointer coming back with the old adurl shows that the
    // new list was not taken.
    launchWith(ad("1", "Q"));
    settle();
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(manager.getAd(), handedOut);
    EXPECT_EQ(handedOut->adurl, "P");
}

TEST_F(HouseAdsTest, AnAdGoesFromTheServerThroughTheOverlayToTheStore) {
    launchWith(ad("1", "org.example.other&amp;x=1 2", server.serve("/big.sale.png", {png(1600, 480)})));
    enterMenu();
    ASSERT_EQ(openOverlays(), 1U);
    // The picture is twice as wide as the stage and is halved to fit, from 1600 x 480 to 800 x
    // 240.
    EXPECT_EQ(pictureSize(), (Vec2{800, 240}));
    EXPECT_FALSE(bannerShows());

    // A tap on the dimmer neither closes the ad nor reaches the menu below.
    headless.tap(ON_THE_DIMMER);
    EXPECT_EQ(openOverlays(), 1U);
    headless.tap(MIDDLE);
    // The id is escaped for the address: the ampersand, the equals sign and the space become %26,
    // %3D and %20, so they cannot add a parameter of their own.
    EXPECT_THAT(headless.openedUrls(), ElementsAre("market://details?id=org.example.other%26x%3D1%202"));
    EXPECT_EQ(openOverlays(), 0U);
    EXPECT_EQ(menuTouches, 0);
    EXPECT_TRUE(bannerShows());
    EXPECT_THAT(server.requests(), ElementsAre("/a/ad/18", "/big.sale.png"));
}

TEST_F(HouseAdsTest, ClosingAnAdLeavesNoOtherHoldingItsPicture) {
    const std::string picture = server.serve("/shared", {png(200, 100)});
    launchWith(ad("1", "P", picture) + ad("2", "Q", picture));
    enterMenu();
    EXPECT_EQ(pictureSize(), (Vec2{200, 100}));
    headless.tap(BESIDE_THE_CLOSE_PICTURE);
    EXPECT_EQ(openOverlays(), 0U);
    EXPECT_THAT(headless.openedUrls(), IsEmpty());
    // Two calls go once round the two ads, so both are checked: neither may keep the texture that
    // was released on closing.
    EXPECT_FALSE(manager.getAd()->texture);
    EXPECT_FALSE(manager.getAd()->texture);

    enterMenu();
    EXPECT_EQ(openOverlays(), 1U);
    // The picture is fetched a second time because nothing of it was kept.
    EXPECT_THAT(server.requests(), ElementsAre("/a/ad/18", "/shared", "/shared"));
}

TEST_F(HouseAdsTest, AnAdWaitsForTheMenuOpensOnceAndNeverWhenTheMenuIsLeaving) {
    launchWith(ad("1", "P", server.serve("/p.png", {png(20, 20)})));
    turn.emplace();
    // The picture is loaded by now, yet nothing opens until the menu reports that it is ready.
    settle();
    EXPECT_EQ(openOverlays(), 0U);
    turn->menuIsReady();
    turn->menuIsReady();
    // Neither a second report nor a late signal from the manager may open another overlay.
    manager.loaded.notify();
    EXPECT_EQ(openOverlays(), 1U);
    headless.tap(BESIDE_THE_CLOSE_PICTURE);

    turn.emplace().menuIsReady();
    // The turn ends before any frame has run, so a picture that arrives afterwards finds nobody to
    // open it.
    turn.reset();
    settle();
    EXPECT_EQ(openOverlays(), 0U);
}

TEST_F(HouseAdsTest, AListThatFailsIsLoggedAndLeavesTheMenuWithoutAds) {
    // The body is a valid list, so the status 503 alone has to make it fail.
    server.serve("/status/18", {"<ads/>", 503});
    server.serve("/broken/18", {"<ads><ad"});
    manager.ready.add(scope, [] { ADD_FAILURE(); });
    for (const std::string& url : {LoopbackServer::deadUrl("/"), server.url("/status/"), server.url("/broken/")}) {
        errors.lines.clear();
        Product::instance().houseAdUrl = url;
        // After a failure init() tries again, unlike after a list that was read.
        manager.init();
        enterMenu();
        EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("no house ads"))) << url;
    }
    EXPECT_EQ(openOverlays(), 0U);
}

TEST_F(HouseAdsTest, APictureThatFailsShowsNothing) {
    const std::string whole = png(64, 64);
    const std::string urls[] = {
        server.url("/absent.png"),
        server.serve("/text.png", {"no picture"}),
        server.serve("/cut.png", {whole.substr(0, whole.size() / 2)}),
        server.serve("/wide.png", {png(MAX_PICTURE_SIDE + 1, 1)}),
        server.serve("/heavy.png", {whole + std::string(Http::MAX_BODY_SIZE, 'x')}),
    };
    std::string ads;
    for (int slot = 0; const std::string& url : urls)
        ads += ad(std::to_string(++slot), "P", url);
    launchWith(ads);
    for (const std::string& url : urls) {
        errors.lines.clear();
        // Each visit takes the next ad, so the slots must be filled in the order of the addresses.
        enterMenu();
        EXPECT_THAT(errors.lines, ElementsAre(HasSubstr(url)));
        EXPECT_EQ(openOverlays(), 0U) << url;
    }
}

TEST_F(HouseAdsTest, AServerThatNeverAnswersLeavesTheMenuUsable) {
    server.serve("/a/ad/18", {.neverAnswers = true});
    manager.init();
    turn.emplace().menuIsReady();
    // Waits until the request has reached the server, so that the ten seconds pass while it is
    // open.
    ASSERT_TRUE(pollUntil([this] { headless.step(); }, [this] { return !server.requests().empty(); }));
    headless.advance(10);
    headless.tap(MIDDLE);
    EXPECT_EQ(menuTouches, 1);
} // The device goes before the server does, so a request that held up the exit would hang here.

TEST_F(HouseAdsTest, ThePromotionLeadsWhereItSaysAndItsCloseButtonStaysOnTop) {
    // As large as the stage, so the picture also lies under the point for closing. A tap there
    // must close the promotion without selecting it.
    png(800, 480);
    std::vector<std::string> selected;
    for (const Vec2 point : {BESIDE_THE_CLOSE_PICTURE, MIDDLE}) {
        IngameBannerInterstitial::open({"./picture.png", "CyberLevelMap"}).select.add(scope, [&](const IngameAdVO& vo) {
            selected.push_back(vo.state);
        });
        headless.advance(1);
        EXPECT_FALSE(bannerShows());
        headless.tap(point);
        EXPECT_EQ(openOverlays(), 0U);
        EXPECT_TRUE(bannerShows());
    }
    EXPECT_THAT(selected, ElementsAre("CyberLevelMap"));
}

TEST_F(HouseAdsTest, ThePromotionCopesWithAMissingPictureAndWithBeingClosedEarly) {
    IngameBannerInterstitial::open({"./absent.jpg", "CyberLevelMap"});
    // The overlay closes itself when its picture cannot be loaded, and the banner comes back.
    headless.advance(1);
    EXPECT_EQ(openOverlays(), 0U);
    EXPECT_TRUE(bannerShows());

    png(8, 8);
    IngameBannerInterstitial::open({"./picture.png", "CyberLevelMap"});
    // Closed before a frame has run, so the picture must not bring the overlay back when it is
    // loaded.
    headless.tap(BESIDE_THE_CLOSE_PICTURE);
    headless.advance(1);
    EXPECT_EQ(openOverlays(), 0U);
}

} // namespace
} // namespace vrombo
