/*
 * Imitates the ad and analytics services inside the process. The two ad classes work alike: a
 * request starts a delayed call on the device clock, which raises a ready flag and signals it;
 * showing uses the flag up, puts a sample on the overlay and reports its start and end through the
 * signals. The analytics class hands out trackers that append to a file. Each ad class ties its
 * callbacks to its own scope, so they end with the bridge.
 */
#include "engine/bridges/Bridges.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/app/Device.h"
#include "engine/bridges/SampleAds.h"

#include <fstream>

namespace vrombo {
namespace {

/// As with a real service, an ad is not there the moment it is asked for.
constexpr double DELIVERY_TIME = 0.5; // s

class LocalAdMob final : public AdMobBridge {
public:
    bool isSupported() const override { return true; }
    void start(const std::string&) override {}
    void setBannerUnit(const std::string&) override {}

    void showBanner(BannerSize, Horizontal, Vertical) override {
        // The overlay owns the banner and this class only watches it, so a repeated call reuses a
        // living strip instead of stacking another.
        if (banner_.expired())
            banner_ = showSampleBanner();
        setBannerVisible(true);
    }

    void setBannerVisible(bool visible) override {
        if (const auto banner = banner_.lock())
            banner->visible = visible;
    }

    void loadInterstitial(const std::string&) override {
        device().clock().delayCall(scope_, DELIVERY_TIME, [this] {
            // The flag goes up before the signal, so a listener may show the ad at once.
            interstitialLoaded_ = true;
            adReceived.notify();
        });
    }

    bool isInterstitialLoaded() const override { return interstitialLoaded_; }

    void showInterstitial() override {
        // One load pays for one showing; a second call does nothing until another load has been
        // delivered.
        if (!std::exchange(interstitialLoaded_, false))
            return;
        showSampleInterstitial({scope_, [this] { screenDismissed.notify(); }});
        // Even a zero delay waits for the clock's next advance, so the caller has returned before
        // it hears of the screen.
        device().clock().delayCall(scope_, 0, [this] { screenPresented.notify(); });
    }

private:
    std::weak_ptr<Sprite> banner_;
    bool interstitialLoaded_ = false;
    Scope scope_;
};

class LocalAdColony final : public AdColonyBridge {
public:
    bool isSupported() const override { return true; }
    bool isIos() const override { return false; }
    void configure(const Configuration&) override { deliverVideo(); }
    bool isVideoAvailable(const std::string&) const override { return false; }
    bool isRewardedVideoAvailable(const std::string&) const override { return videoReady_; }

    void showRewardedVideo(const std::string&) override {
        if (!std::exchange(videoReady_, false))
            return;
        showSampleVideo({scope_, [this](bool watched) { onVideoEnded(watched); }});
        device().clock().delayCall(scope_, 0, [this] { report("AdStarted"); });
    }

private:
    void report(std::string code) { status.dispatch({"AdColony", std::move(code)}); }

    void deliverVideo() {
        device().clock().delayCall(scope_, DELIVERY_TIME, [this] {
            videoReady_ = true;
            report("AdAvailabilityChange");
        });
    }

    // A watched video sends "AdFinished|true", then "V4VCReward", and 0.5 s later
    // "AdAvailabilityChange"; a skipped one leaves out only the reward.
    void onVideoEnded(bool watched) {
        report(watched ? "AdFinished|true" : "AdFinished|false");
        if (watched)
            report("V4VCReward");
        deliverVideo();
    }

    bool videoReady_ = false;
    Scope scope_;
};

class FileTracker final : public AnalyticsTracker {
public:
    explicit FileTracker(std::filesystem::path path) : path_(std::move(path)) {}

    void send(const AnalyticsEvent& event) override {
        const Value line = Value::Object{
            {"category", event.category},
            {"action", event.action},
            {"label", event.label ? Value(*event.label) : Value()},
        };
        std::ofstream file(path_, std::ios::app);
        // The flush forces the write out here, so that a failure shows in this test and not unseen
        // in the destructor.
        if (!(file << toJson(line) << '\n' << std::flush))
            logError("cannot append to {}", path_.string());
    }

private:
    std::filesystem::path path_;
};

class LocalAnalytics final : public AnalyticsBridge {
public:
    explicit LocalAnalytics(std::filesystem::path saveDir) : saveDir_(std::move(saveDir)) {}

    // Without a save directory there is no place for the file, so callers must ask this before
    // they take a tracker.
    bool isSupported() const override { return !saveDir_.empty(); }
    std::unique_ptr<AnalyticsTracker> getTracker(const std::string&) override {
        return std::make_unique<FileTracker>(saveDir_ / "analytics.jsonl");
    }

private:
    std::filesystem::path saveDir_;
};

} // namespace

Bridges makeLocalBridges(const std::filesystem::path& saveDir) {
    return {std::make_unique<LocalAdMob>(), std::make_unique<LocalAdColony>(),
            std::make_unique<LocalAnalytics>(saveDir)};
}

} // namespace vrombo
