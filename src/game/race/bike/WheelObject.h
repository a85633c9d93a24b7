#pragma once

#include "engine/physics/Compound.h"
#include "engine/physics/Joint.h"
#include "framework/gamecore/Contracts.h"
#include "framework/gamecore/GameObject.h"
#include "game/race/bike/Effectors.h"
#include "game/race/bike/GroundSense.h"

#include <optional>

namespace vrombo {

class TrailObject;
class WheelGraphic;
struct CarParams;

/// The tuning of one wheel and its suspension. Lengths are on the frame.
struct WheelParams {
    double x = 0; ///< of the slide and the spring
    double radius = 0;
    double density = 0;
    double friction = 0;
    double axisY = 0;
    double axisLen = 0;
    double axisAngle = 0;
    double damperY = 0;
    double damperLen = 0;
    physics::Spring damper;

    static WheelParams back(const CarParams& params);
    static WheelParams front(const CarParams& params);
};

/// A wheel that slides along a line of the frame against a spring.
class WheelObject : public GameObject, public IUpdated, public IRestarted {
public:
    static constexpr double END_GROUND_COLLISION_DELAY = 0.25; // s

    /// The wheel joins the compound of `frame`.
    WheelObject(const CarParams& bike, bool isBack, physics::Body& frame);

    const WheelParams params;
    /// Only some skins have one.
    std::shared_ptr<TrailObject> trail;

    WheelGraphic& picture() const;
    /// Stays true over a bump; `isTouchingGround` is of the last step alone.
    bool hasGround() const { return ground_.hasGround(); }
    bool isTouchingGround() const { return ground_.isTouching(); }

    /// A braked tyre has little grip, so that a locked wheel slides instead of throwing the bike over.
    void brake(bool value);
    /// Off, the wheel leaves the bike.
    void connect(bool value);

    void update(double time) override;
    void restart() override;
    void release() override;

private:
    void throwDust(const physics::Contact& ground);
    void updateContinuousCollision(double time);

    std::optional<physics::LineJoint> lineJoint_;
    std::optional<physics::DistanceJoint> distanceJoint_;
    GroundSense ground_{END_GROUND_COLLISION_DELAY};
    BodyEffector effector_{*this};
    double flyTime_ = 0;
    double disableOnDelay_ = 0; ///< ground time left until continuous collision goes off
};

} // namespace vrombo
