#pragma once

#include "engine/physics/Joint.h"

namespace vrombo {

/// A joint of the rider: a hinge, a muscle that holds its angle and a stop that keeps it near that angle. The angle
/// is the second body's rotation minus the first's, and its rest is the one at which the joint was made.
class LimbJoint {
public:
    LimbJoint(physics::Body& first, physics::Body& second, Vec2 worldPivot, physics::Spring muscle);

    /// Switching on also brings the stop back around the rest angle.
    void connect(bool value);
    /// Aims muscle and stop `offset` radians from the rest angle.
    void move(double offset);
    /// Switches the muscle off and widens the stop.
    void slacken();

private:
    void setStop(double offset, double halfWidth);

    double basePhase_;
    physics::PivotJoint pivotJoint_;
    physics::AngleJoint angleJoint_;
    physics::AngleJoint angleJointStiff_;
};

} // namespace vrombo
