#include "game/race/bike/LimbJoint.h"

#include "base/Math.h"

namespace vrombo {
namespace {

/// How far a joint gives to either side while the rider holds on, and once he has gone slack.
constexpr double DELTA_ANGLE = toRadians(10);
constexpr double SLACK_ANGLE = 5 * DELTA_ANGLE;

} // namespace

LimbJoint::LimbJoint(physics::Body& first, physics::Body& second, Vec2 worldPivot, physics::Spring muscle)
    : basePhase_(second.rotation() - first.rotation()), pivotJoint_(first, second, worldPivot),
      angleJoint_(first, second, basePhase_, basePhase_),
      angleJointStiff_(first, second, basePhase_ - DELTA_ANGLE, basePhase_ + DELTA_ANGLE) {
    angleJoint_.setSpring(muscle);
}

void LimbJoint::connect(bool value) {
    pivotJoint_.setActive(value);
    angleJoint_.setActive(value);
    angleJointStiff_.setActive(value);
    if (value)
        setStop(0, DELTA_ANGLE);
}

void LimbJoint::move(double offset) {
    angleJoint_.setLimits(basePhase_ + offset, basePhase_ + offset);
    setStop(offset, DELTA_ANGLE);
}

void LimbJoint::slacken() {
    angleJoint_.setActive(false);
    setStop(0, SLACK_ANGLE);
}

void LimbJoint::setStop(double offset, double halfWidth) {
    angleJointStiff_.setLimits(basePhase_ + offset - halfWidth, basePhase_ + offset + halfWidth);
}

} // namespace vrombo
