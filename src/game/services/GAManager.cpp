/*
 * Reports events to the analytics service through a tracker made in `init`. Both the launch event
 * and labelled events pass through `send`, which drops them while there is no tracker.
 */
#include "game/services/GAManager.h"

#include "engine/app/Device.h"
#include "game/data/Product.h"
#include "game/services/ServiceCall.h"

namespace vrombo {

GAManager& GAManager::instance() {
    static GAManager manager;
    return manager;
}

void GAManager::init() {
    AnalyticsBridge& analytics = *device().bridges().analytics;
    if (analytics.isSupported())
        tracker_ = analytics.getTracker(Product::instance().trackingId);
    // Needs no support check of its own, but must follow the tracker's creation to be sent.
    send({"load", "game load"});
}

void GAManager::trackWithLabel(const std::string& category, const std::string& action, const std::string& label) {
    logDebug("GAManager::trackWithLabel>> {}, {}, {}", category, action, label);
    send({category, action, label});
}

void GAManager::send(const AnalyticsEvent& event) {
    if (tracker_)
        callService("sending an analytics event", [&] { tracker_->send(event); });
}

} // namespace vrombo
