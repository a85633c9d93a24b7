#pragma once

#include "base/Signal.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vrombo {

/// The banner and interstitial service. Its events arrive between frames.
class AdMobBridge {
public:
    enum class BannerSize { Smart };
    enum class Horizontal { Center };
    enum class Vertical { Bottom };

    virtual ~AdMobBridge() = default;

    virtual bool isSupported() const = 0;
    virtual void start(const std::string& adUnit) = 0;
    virtual void setBannerUnit(const std::string& adUnit) = 0;
    virtual void showBanner(BannerSize size, Horizontal horizontal, Vertical vertical) = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void loadInterstitial(const std::string& adUnit) = 0;
    virtual bool isInterstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;

    /// With the reason.
    Signal<const std::string&> adNotReceived;
    Signal<> adReceived;
    Signal<> screenPresented;
    Signal<> screenDismissed;
    Signal<> leavingApplication;
};

/// The rewarded-video service. Its events arrive between frames.
class AdColonyBridge {
public:
    struct Configuration {
        std::string clientOptions;
        std::string appId;
        std::string videoZone;
        std::string rewardedZone;
    };

    struct Status {
        std::string level;
        std::string code;
    };

    virtual ~AdColonyBridge() = default;

    virtual bool isSupported() const = 0;
    virtual bool isIos() const = 0;
    virtual void configure(const Configuration& configuration) = 0;
    virtual bool isVideoAvailable(const std::string& zone) const = 0;
    virtual bool isRewardedVideoAvailable(const std::string& zone) const = 0;
    virtual void showRewardedVideo(const std::string& zone) = 0;

    Signal<const Status&> status;
};

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::optional<std::string> label;
};

class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;

    /// Nothing comes back and nothing waits.
    virtual void send(const AnalyticsEvent& event) = 0;
};

class AnalyticsBridge {
public:
    virtual ~AnalyticsBridge() = default;

    virtual bool isSupported() const = 0;
    virtual std::unique_ptr<AnalyticsTracker> getTracker(const std::string& trackingId) = 0;
};

/// The device's ways to the native services; never null.
struct Bridges {
    std::unique_ptr<AdMobBridge> adMob;
    std::unique_ptr<AdColonyBridge> adColony;
    std::unique_ptr<AnalyticsBridge> analytics;
};

/// A device that supports no service: there are no ads and nothing is sent.
Bridges makeUnsupportedBridges();

/// Stand-ins that let the whole ad policy run: sample ads on the screen, and analytics events appended to
/// "analytics.jsonl" in the save directory.
Bridges makeLocalBridges(const std::filesystem::path& saveDir);

} // namespace vrombo
