#pragma once

#include "engine/bridges/Bridges.h"

#include <functional>

namespace vrombo {

/// The rewarded-video service. On a device without it no video is ever available.
class AdColonyManager {
public:
    static AdColonyManager& instance();

    void init();

    bool isAdAvailable() const;

    /// False when no video is ready. Otherwise `handler` replaces any earlier one and is called once: with true for
    /// the reward, with false for a video that did not play to its end. It has no owner and runs however late the
    /// result comes, so a screen uses `displayAdForStar`.
    bool displayAd(std::function<void(bool granted)> handler);

    /// Shows a video whose reward is one star. The star is stored even when the screen that asked is gone by then;
    /// `onStarAdded` follows only while `screen` is alive.
    bool displayAdForStar(const Scope& screen, std::function<void()> onStarAdded);

    void handleAdColonyEvent(const AdColonyBridge::Status& event);

private:
    AdColonyManager() = default;

    AdColonyBridge* adColony_ = nullptr; ///< Null while the service is not running.
    AdColonyBridge::Configuration configuration_;
    Callback<bool> currentHandler_;
    Scope scope_;
};

} // namespace vrombo
