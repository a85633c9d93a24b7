#pragma once

#include "base/Callback.h"

namespace vrombo {

/// The ad policy that the screens talk to.
class AdManager {
public:
    /// The gap between two interstitials must be longer than this.
    static constexpr double INTERSTITIAL_INTERVAL = 1; // s

    static AdManager& instance();

    /// Starts the ad services; until then nothing is shown. A second call does nothing.
    void init();

    void showBanner();
    void hideBanner();

    /// True when an interstitial opens: `callback` then runs once, when it closes, unless `owner` is gone by then.
    /// On false the caller goes straight on.
    bool showInterstitial(const Scope& owner, std::function<void()> callback);

private:
    AdManager() = default;

    bool inited_ = false;
    bool hasBanner_ = false;
    double lastInterstitialTime_ = 0; // ms since launch
    Callback<> interstitialCallback_;
};

} // namespace vrombo
