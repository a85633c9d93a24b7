#pragma once

#include "base/Vec2.h"
#include "engine/physics/Body.h"
#include "engine/physics/UserData.h"

#include <memory>
#include <optional>

namespace vrombo::physics {

struct NativeJoint;
class Rows;

/// Makes a joint yield like a damped spring, whatever the masses it joins.
struct Spring {
    double frequency = 10; ///< Hz
    double damping = 1;    ///< 1 is critical
};

/// A constraint between two different bodies. It is simulated while it is active and both bodies are in one space:
/// there is nothing to add or remove, and destroying the joint detaches it. Bad numbers throw `Error`.
class Joint {
public:
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;
    virtual ~Joint();

    Body& body1() const { return *body1_; }
    Body& body2() const { return *body2_; }

    /// True at first.
    bool isActive() const { return active_; }
    void setActive(bool active);

    /// Stiff, as at first, without a spring.
    void setSpring(std::optional<Spring> spring);

    /// False lets the two bodies pass through each other while the joint is simulated. True at first.
    void setCollideBodies(bool collide);

    UserData userData;

protected:
    Joint(Body& body1, Body& body2);

    /// Wakes the bodies after a change of the joint's settings.
    void wake();

private:
    friend class Space;
    friend struct NativeJoint;

    /// States the constraint at the bodies' present poses.
    virtual void describe(Rows& rows) const = 0;

    /// Enters or leaves the solver, as the joint's and the bodies' states demand.
    void updateSimulated();

    BodyPtr body1_;
    BodyPtr body2_;
    std::unique_ptr<NativeJoint> native_;
    bool active_ = true;
};

/// A hinge: keeps a point of each body at the same place.
class PivotJoint : public Joint {
public:
    /// The anchors are in each body's own coordinates, here and in the other joints.
    PivotJoint(Body& body1, Body& body2, Vec2 anchor1, Vec2 anchor2);
    /// Hinges the bodies where they are, at a point of the world.
    PivotJoint(Body& body1, Body& body2, Vec2 worldPoint);

    Vec2 anchor1() const { return anchor1_; }
    Vec2 anchor2() const { return anchor2_; }

private:
    void describe(Rows& rows) const override;

    Vec2 anchor1_;
    Vec2 anchor2_;
};

/// Keeps the two anchors at the same place and the two rotations equal.
class WeldJoint : public Joint {
public:
    WeldJoint(Body& body1, Body& body2, Vec2 anchor1, Vec2 anchor2);

private:
    void describe(Rows& rows) const override;

    Vec2 anchor1_;
    Vec2 anchor2_;
};

/// A joint that keeps some measure between two limits, which may be equal.
class LimitJoint : public Joint {
public:
    double lower() const { return lower_; }
    double upper() const { return upper_; }
    void setLimits(double lower, double upper);

protected:
    LimitJoint(Body& body1, Body& body2, double lower, double upper);

private:
    double lower_ = 0;
    double upper_ = 0;
};

/// Keeps the second anchor on a line of the first body, within limits measured from the first anchor.
class LineJoint : public LimitJoint {
public:
    /// `direction` is in the first body's coordinates.
    LineJoint(Body& body1, Body& body2, Vec2 anchor1, Vec2 anchor2, Vec2 direction, double lower, double upper);

private:
    void describe(Rows& rows) const override;

    Vec2 anchor1_;
    Vec2 anchor2_;
    Vec2 direction_;
};

/// Limits the distance between the two anchors.
class DistanceJoint : public LimitJoint {
public:
    DistanceJoint(Body& body1, Body& body2, Vec2 anchor1, Vec2 anchor2, double lower, double upper);

private:
    void describe(Rows& rows) const override;

    Vec2 anchor1_;
    Vec2 anchor2_;
};

/// Limits the second body's rotation minus the first's.
class AngleJoint : public LimitJoint {
public:
    AngleJoint(Body& body1, Body& body2, double lower, double upper);

private:
    void describe(Rows& rows) const override;
};

/// Turns the second body against the first at a fixed rate, whatever the load.
class MotorJoint : public Joint {
public:
    /// `rate` is in radians per second.
    MotorJoint(Body& body1, Body& body2, double rate);

    double rate() const { return rate_; }

private:
    void describe(Rows& rows) const override;

    double rate_;
};

} // namespace vrombo::physics
