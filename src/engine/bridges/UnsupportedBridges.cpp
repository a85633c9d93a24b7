/*
 * Fills every bridge with an object that does nothing, so that callers can run the same code on a
 * device without services. Each one answers that it is unsupported and has nothing to show, and
 * its commands return without raising a signal.
 */
#include "engine/bridges/Bridges.h"

namespace vrombo {
namespace {

class UnsupportedAdMob final : public AdMobBridge {
public:
    bool isSupported() const override { return false; }
    void start(const std::string&) override {}
    void setBannerUnit(const std::string&) override {}
    void showBanner(BannerSize, Horizontal, Vertical) override {}
    void setBannerVisible(bool) override {}
    void loadInterstitial(const std::string&) override {}
    bool isInterstitialLoaded() const override { return false; }
    void showInterstitial() override {}
};

class UnsupportedAdColony final : public AdColonyBridge {
public:
    bool isSupported() const override { return false; }
    bool isIos() const override { return false; }
    void configure(const Configuration&) override {}
    bool isVideoAvailable(const std::string&) const override { return false; }
    bool isRewardedVideoAvailable(const std::string&) const override { return false; }
    void showRewardedVideo(const std::string&) override {}
};

class UnsupportedAnalytics final : public AnalyticsBridge {
public:
    bool isSupported() const override { return false; }
    // The null pairs with `isSupported()` being false; ask that before using the result.
    std::unique_ptr<AnalyticsTracker> getTracker(const std::string&) override { return nullptr; }
};

} // namespace

// The bridges themselves are real objects, so callers may call them without a null check.
Bridges makeUnsupportedBridges() {
    return {std::make_unique<UnsupportedAdMob>(), std::make_unique<UnsupportedAdColony>(),
            std::make_unique<UnsupportedAnalytics>()};
}

} // namespace vrombo
