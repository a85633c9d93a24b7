#pragma once

#include "engine/bridges/Bridges.h"

namespace vrombo {

/// Sends the analytics events. On a device without the service they are dropped.
class GAManager {
public:
    static GAManager& instance();

    /// Starts the service and reports the launch.
    void init();

    void trackWithLabel(const std::string& category, const std::string& action, const std::string& label);

private:
    GAManager() = default;
    void send(const AnalyticsEvent& event);

    std::unique_ptr<AnalyticsTracker> tracker_;
};

} // namespace vrombo
