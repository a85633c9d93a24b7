#pragma once

#include "base/Scope.h"

#include <functional>

namespace vrombo {

class AdMobBridge;

/// The banner and interstitial service. On a device without it every call does nothing, and a call that the
/// service fails is only logged.
class AdMobManager {
public:
    static AdMobManager& instance();

    /// `dismissedCallback` runs whenever the service reports that an ad screen has closed.
    void init(std::function<void()> dismissedCallback);

    void requestBanner();
    void setBannerVisible(bool visible);

    /// Shows the loaded interstitial; when there is none, asks for one and gives false.
    bool showInterstitialAd();

private:
    AdMobManager() = default;
    void listen();
    void loadInterstitial();

    AdMobBridge* adMob_ = nullptr; ///< Null while the service is not running.
    std::function<void()> dismissedCallback_;
    Scope scope_;
};

} // namespace vrombo
