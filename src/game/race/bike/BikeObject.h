#pragma once

#include "game/race/bike/CarObject.h"
#include "game/race/bike/EngineSounds.h"

namespace vrombo {

/// The torque on the back wheel at `speed` px/s: it falls from `maxTorque` at rest to `torque` at top speed along an
/// inverse square, so most of the extra is a kick off the line.
double driveTorque(const CarParams& params, double speed);

/// The player's motorbike: its engine and brakes, its sounds, its crash and its explosion.
class BikeObject final : public CarObject {
public:
    /// Enters the physics space, ready to ride.
    BikeObject(const CarParams& params, const BikeGeometry& geometry, Vec2 start);

    bool exploded() const { return exploded_; }

    /// For a pause. The engine resumes only on a bike that takes input.
    void stopEngine() { sounds_.stopLoop(); }
    void resumeEngine();

    void review() override;
    void restart() override;
    void release() override;

    /// The crash: the rider lets go and the bike takes no more input. Once in a life, as is `explode`.
    void processDriverGround() override;
    void processDriverSpikes() override { driver->processSpikes(); }
    void explode() override;
    void processFinish() override;

private:
    void applyDrive(double time) override;
    void chargeLaunch(bool bothHeld, double time);
    void applyBrakes(bool brake);
    void applyThrottle(double time);

    physics::AngleJoint brakeJoint_; ///< locks the front wheel to the frame
    double maxAngularVel_;
    EngineSounds sounds_;
    double accelWithBrakeTimer_ = 0;
    double maxVelTimer_ = 0; ///< what is left of a launch
    bool exploded_ = false;
};

} // namespace vrombo
