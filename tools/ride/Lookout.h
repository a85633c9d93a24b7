#pragma once

#include "ride/Track.h"

#include <string>

namespace vrombo {
class BikeObject;
}

namespace vrombo::ride {

/// Watches a ride for hazards that a player on the narrowest screen would meet without fair warning,
/// and for a camera that loses the bike.
class Lookout {
public:
    explicit Lookout(const Track& track) : track_(track) {}

    /// To be called after every tick.
    void watch(const BikeObject& bike);

    /// One line for each.
    const std::string& complaints() const { return complaints_; }

private:
    bool signposted(double x) const;
    double secondsInView(double x) const;

    const Track& track_;
    std::vector<double> horizons_; ///< the right edge of the view at each tick
    int ticksUnseen_ = 0;
    double lastComplaint_ = 0; // px
    std::string complaints_;
};

} // namespace vrombo::ride
