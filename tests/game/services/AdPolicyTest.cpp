/*
 * Checks when ads may appear, what the player gets for them and what is sent to the services. Most
 * tests run the managers against the local services, tap the overlay and let time pass on a
 * headless device. A second group replaces the video service with a scripted one, to feed in
 * status codes and failures that touch cannot produce. Most tests begin with start(), since
 * neither the banner nor an interstitial is to be had before init().
 */
#include "game/services/AdManager.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/app/HeadlessDevice.h"
#include "game/data/GameConfig.h"
#include "game/data/Inventory.h"
#include "game/data/Product.h"
#include "game/services/AdColonyManager.h"
#include "game/services/ExtensionsManager.h"
#include "game/services/GAManager.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::ElementsAre;

constexpr Vec2 MIDDLE{640, 360};
constexpr Vec2 ON_THE_BANNER{640, 710};
constexpr Vec2 ON_SKIP{1140, 60};

/// The policy over the local stand-ins, which are driven by touch as a player would.
class AdPolicyTest : public testing::Test {
protected:
    explicit AdPolicyTest(ServiceMode services = ServiceMode::Local)
        : headless({.appDir = sourceDir() / "content", .saveDir = saveDir.path(), .services = services}) {
        Inventory::instance().init();
    }

    void start() {
        ads.init();
        // An interstitial is delivered some time after init(), not at once, so the tests that call
        // start() find one waiting.
        headless.advance(2);
    }

    bool adCovers(Vec2 point) { return headless.overlay().hitTest(point) != nullptr; }
    bool showInterstitial() {
        return ads.showInterstitial(screen, [this] { ++callbacks; });
    }
    bool showVideo() {
        return videos.displayAdForStar(screen, [this] { ++callbacks; });
    }

    // The directory must be declared before the device, which takes its path on construction and
    // is destroyed before it.
    TempDir saveDir;
    HeadlessDevice headless;
    AdManager& ads = AdManager::instance();
    AdColonyManager& videos = AdColonyManager::instance();
    // Callbacks are tied to this scope. Cancelling it stands for the caller's screen having gone.
    Scope screen;
    int callbacks = 0;
};

class NoServicesTest : public AdPolicyTest {
protected:
    NoServicesTest() : AdPolicyTest(ServiceMode::None) {}
};

TEST_F(NoServicesTest, NothingIsShownAndNothingSent) {
    start();
    ExtensionsManager::instance().init();
    GAManager::instance().trackWithLabel("Level Play", "Attempted", "Level 1");
    ads.showBanner();
    EXPECT_FALSE(showInterstitial());
    EXPECT_FALSE(showVideo());
    // Not even a hidden banner may be left in the overlay.
    EXPECT_EQ(headless.overlay().numChildren(), 0U);
    EXPECT_FALSE(std::filesystem::exists(saveDir / "analytics.jsonl"));
}

TEST_F(AdPolicyTest, TheOneBannerComesOnlyAfterInitAndThenToggles) {
    // This call comes too early and must not be remembered: after init() the overlay is still
    // empty.
    ads.showBanner();
    start();
    ads.hideBanner();
    EXPECT_EQ(headless.overlay().numChildren(), 0U);
    for (int i = 0; i < 2; ++i) {
        ads.showBanner();
        EXPECT_TRUE(adCovers(ON_THE_BANNER));
        EXPECT_FALSE(adCovers(MIDDLE));
        ads.hideBanner();
        EXPECT_FALSE(adCovers(ON_THE_BANNER));
    }
    // Hiding keeps the banner in the overlay, and showing it again must reuse it instead of adding
    // a second.
    EXPECT_EQ(headless.overlay().numChildren(), 1U);
}

TEST_F(AdPolicyTest, AnInterstitialNeedsToBeLoadedAndMoreThanASecondSinceTheLast) {
    // Time alone loads nothing; the request for an ad begins with init().
    headless.advance(2);
    EXPECT_FALSE(showInterstitial());
    ads.init();
    EXPECT_FALSE(showInterstitial()) << "none has been delivered yet";
    headless.advance(1);
    ASSERT_TRUE(showInterstitial());

    headless.tap(MIDDLE);
    // After 59 frames the next ad is already loaded, as the following check makes sure, so the
    // refusal can only come from the time limit. The sixtieth frame lifts it.
    headless.step(59);
    ASSERT_TRUE(headless.bridges().adMob->isInterstitialLoaded());
    EXPECT_FALSE(showInterstitial());
    headless.step();
    EXPECT_TRUE(showInterstitial());
}

TEST_F(AdPolicyTest, AnInterstitialCallsBackOnceAndNeverACallerThatHasStopped) {
    start();
    ASSERT_TRUE(showInterstitial());
    headless.advance(2);
    // The ad stays open until it is tapped, however long that takes, and calls nobody back before.
    EXPECT_EQ(callbacks, 0);
    headless.tap(MIDDLE);
    EXPECT_FALSE(adCovers(MIDDLE));
    headless.bridges().adMob->screenDismissed.notify(); // as when the banner's own screen closes
    EXPECT_EQ(callbacks, 1);

    headless.advance(2);
    ASSERT_TRUE(showInterstitial());
    // The ad is still open when its caller stops, so the tap closes it but the count stays at 1.
    screen.cancel();
    headless.tap(MIDDLE);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(AdPolicyTest, OnlyAWatchedVideoAddsAStarEvenWhenItsScreenIsGone) {
    start();
    ASSERT_TRUE(showVideo());
    headless.tap(MIDDLE);
    EXPECT_TRUE(adCovers(MIDDLE));
    headless.tap(ON_SKIP);
    EXPECT_FALSE(adCovers(MIDDLE));
    // Longer than a video runs, so a skipped one that played on unseen would have earned its star
    // by now.
    headless.advance(6);
    EXPECT_EQ(Inventory::instance().getTotalStars(), 0);

    ASSERT_TRUE(showVideo());
    // A second video is refused while the first is running.
    EXPECT_FALSE(showVideo());
    headless.advance(6);
    ASSERT_TRUE(showVideo());
    screen.cancel();
    headless.advance(6);
    // Two videos were watched to the end, but the screen was cancelled during the second. The star
    // is therefore added apart from the callback, which ran only for the first.
    EXPECT_EQ(Inventory::instance().getTotalStars(), 2);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(AdPolicyTest, AnalyticsEventsAreAppendedOneToALine) {
    ExtensionsManager::instance().init();
    GAManager::instance().trackWithLabel("Paywall", "Paywall2", "Stars");
    const std::string text = readTextFile(saveDir / "analytics.jsonl");
    std::vector<Value> events;
    // Trimming takes off the last line break, which would otherwise leave an empty piece to be
    // parsed as JSON.
    for (const std::string_view line : split(trim(text), '\n'))
        events.push_back(parseJson(line));
    EXPECT_THAT(events, ElementsAre(parseJson(R"({"category": "load", "action": "game load", "label": null})"),
                                    parseJson(R"({"category": "Paywall", "action": "Paywall2", "label": "Stars"})")));
}

/// A video service that always has a video and reports only what the test tells it to.
struct ScriptedVideos final : AdColonyBridge {
    bool isSupported() const override { return true; }
    bool isIos() const override { return ios; }
    void configure(const Configuration& given) override { configuration = given; }
    bool isVideoAvailable(const std::string&) const override { return false; }
    // Matches only the zone handed over by configure(), so a video is on offer only if init()
    // passed on the same zone that is asked for later.
    bool isRewardedVideoAvailable(const std::string& zone) const override { return zone == configuration.rewardedZone; }
    void showRewardedVideo(const std::string&) override {
        // Unless broken, showing a video does nothing at all; the test reports the outcome itself
        // through status.
        if (broken)
            throw Error("out of order");
    }

    bool ios = false;
    bool broken = false;
    Configuration configuration;
};

class VideoServiceTest : public AdPolicyTest {
protected:
    ScriptedVideos& install() {
        headless.bridges().adColony = std::make_unique<ScriptedVideos>();
        return static_cast<ScriptedVideos&>(*headless.bridges().adColony);
    }

    // Initialised after the base class, when the device exists, and before the test body calls
    // init(). The device owns the service, so the reference holds until the bridge is replaced.
    ScriptedVideos& service = install();
};

TEST_F(VideoServiceTest, EachPlatformGetsItsOwnOptionsAndIds) {
    GameConfig::APP_VERSION = "1.2";
    videos.init();
    EXPECT_EQ(service.configuration.clientOptions, "version=1.2,store:google");
    EXPECT_EQ(service.configuration.appId, Product::instance().adColonyAndroid.appId);
    // The platform is asked for at each init(), so a second call is enough to switch the options
    // and the ids.
    service.ios = true;
    videos.init();
    EXPECT_EQ(service.configuration.clientOptions, "1.2");
    EXPECT_EQ(service.configuration.rewardedZone, Product::instance().adColonyIos.rewardedZone);
}

TEST_F(VideoServiceTest, StatusCodesGiveTheLatestHandlerOneResult) {
    videos.init();
    // A finished video that was watched gives no result until the reward code arrives, and a
    // repeated reward code adds none. An AdFinished that says false, or has no value or an empty
    // one, gives false at once, and a later reward code cannot change that.
    const std::pair<std::vector<std::string>, std::vector<bool>> cases[] = {
        {{"AdStarted", "AdAvailabilityChange|true", "AdFinished|true"}, {}},
        {{"AdFinished|true", "V4VCReward|true|star|1", "V4VCReward"}, {true}},
        {{"AdFinished|false", "V4VCReward"}, {false}},
        {{"AdFinished"}, {false}},
        {{"AdFinished|"}, {false}},
    };
    std::vector<bool> results;
    for (const auto& [codes, expected] : cases) {
        results.clear();
        // The second displayAd() replaces this handler, which must then never be called. The first
        // case leaves its own handler waiting, and it is dropped in the same way by the next
        // round.
        videos.displayAd([](bool) { ADD_FAILURE(); });
        videos.displayAd([&](bool granted) { results.push_back(granted); });
        // The same code under another name must be ignored.
        service.status.dispatch({"Other", "V4VCReward"});
        for (const std::string& code : codes)
            service.status.dispatch({"AdColony", code});
        EXPECT_EQ(results, expected) << codes.front();
    }
}

TEST_F(VideoServiceTest, AFailingServiceIsLoggedAndPlayGoesOn) {
    const ErrorCapture errors;
    videos.init();
    service.broken = true;
    // The exception must not get past the manager: the caller sees false, as if there were no
    // video, and one line is logged.
    EXPECT_FALSE(showVideo());
    EXPECT_THAT(errors.lines, ElementsAre(testing::HasSubstr("out of order")));
}

} // namespace
} // namespace vrombo
