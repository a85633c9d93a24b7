#pragma once

#include "base/Vec2.h"

#include <optional>
#include <vector>

namespace vrombo {

class Value;

/// The box of one rider part, whose picture takes the same place.
struct RiderBox {
    Vec2 center;
    double r = 0; // rad
    double w = 0;
    double h = 0;
};

/// The content of "bike.geom", with fields named after its keys. Every point is measured from the frame's origin.
struct BikeGeometry {
    /// The frame's collision outline as the file gives it; empty for a frame that touches nothing.
    std::vector<Vec2> points;

    RiderBox driver_head;
    RiderBox driver_corpse;
    RiderBox driver_hip;
    RiderBox driver_shin;
    RiderBox driver_arm;
    RiderBox driver_forearm;

    Vec2 hip_joint;     // knee
    Vec2 corpse_joint;  // hip
    Vec2 arm_joint;     // shoulder
    Vec2 forearm_joint; // elbow
    Vec2 head_joint;    // neck
    Vec2 steer_joint;   // hand
    Vec2 shin_joint;    // foot

    /// Where the swing arm's picture is hinged, and its unstretched length.
    std::optional<Vec2> suspend_back;
    double suspend_back_w = 0;
    /// Whether the fork has a picture.
    bool suspend_front = false;

    /// Throws, naming the key, when one is missing or of the wrong type.
    static BikeGeometry read(const Value& table);
};

} // namespace vrombo
