#pragma once

#include "base/Math.h"

namespace vrombo {

class Value;

/// The tuning of the bike, one field per key of the bike file. Lengths are world pixels and angles radians.
struct CarParams {
    double bodyW = 64;
    double bodyH = 32;
    double bodyDensity = 1;
    /// 0: the frame's mass is two boxes over the axles; anything else: one box at its origin.
    int bodyMassType = 0;

    /// The rider's mass box, which shifts `driverDx` along the frame with the tilt.
    double driverDensity = 0;
    double driverDx = 32;
    double driverDy = 0;
    double driverW = 64;
    double driverH = 64;

    double wheelBackR = 16;
    double wheelBackDx = 32;
    double wheelBackDensity = 1;
    double wheelBackFriction = 2;
    double axisBackY = 2;
    double axisBackLen = 30;
    double axisBackAngle = PI / 2;
    double damperBackY = 0;
    double damperBackLen = 32;
    double damperBackFreq = 10; // Hz
    double damperBackDamp = 1;

    double wheelFrontR = 16;
    double wheelFrontDx = 32;
    double wheelFrontDensity = 1;
    double wheelFrontFriction = 2;
    double axisFrontY = 0;
    double axisFrontLen = 32;
    double axisFrontAngle = PI / 2;
    double damperFrontY = 2;
    double damperFrontLen = 30;
    double damperFrontFreq = 10; // Hz
    double damperFrontDamp = 1;

    /// Whose radius turns `maxSpeed` into a wheel speed: 0 the back wheel, 1 the front, anything else the larger.
    int wd = 2;
    double maxSpeed = 1000; // px/s
    /// Drive torque at top speed, and at a standstill.
    double torque = 1000;
    double maxTorque = 2000;
    double flipTorque = 1000;
    double maxFlipSpeed = 3; // rad/s

    /// Overwritten with the player's bike before every race load, so the value in the file never counts.
    int skinId = 1;

    /// Assigns the field named by each key of `object`. An unknown key is logged and skipped; a value that is not a
    /// number throws.
    void setData(const Value& object);

    /// The fields in the shape of the bike file.
    Value getData() const;

    // Bike files may carry these too. They are kept, and nothing uses them.
    double boostForce = 1000;
    double maxSpeedPct = 5;
    double torquePct = 5;
    double wheelFrictionPct = 10;
    double wheelRadiusValue = 1;
    double boostValue = 1;
    double healthValue = 100;
    double handlingPct = 5;
    double engineCount = 3;
    double handlingCount = 3;
    double boostCount = 3;
    double wheelsCount = 3;
    int baseHealth = 300;
    double healthCount = 3;
    double armorHeath = 0;
    int armorLevel = 0;
    int health = 0;
    int wheels = 0;
    int weapon = 0;
    int colorId = 1;
};

} // namespace vrombo
