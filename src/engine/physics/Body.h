#pragma once

#include "base/Vec2.h"
#include "engine/physics/Filter.h"
#include "engine/physics/Shape.h"
#include "engine/physics/UserData.h"

#include <memory>
#include <span>
#include <vector>

namespace vrombo::physics {

class Compound;
class Joint;
class Space;
struct NativeBody;

enum class BodyType {
    Static,    ///< never moves by itself
    Dynamic,   ///< moved by gravity, contacts and joints
    Kinematic, ///< moved by its velocity alone; pushes without being pushed
};

/// A collision under way, as one of its two bodies sees it.
struct Contact {
    Body* other = nullptr;
    Vec2 point;               ///< the first point of contact, in the world
    Vec2 normal;              ///< unit vector from `other` toward this body
    double normalImpulse = 0; ///< of the last step
};

using BodyPtr = std::shared_ptr<Body>;

/// A rigid body. Pixels, seconds and radians; y grows downward and angles clockwise on screen.
///
/// Its space, its compound and its joints each keep it alive. Any change wakes it. A number that is not finite, a size
/// that is not positive or an outline without area throws `Error` and changes nothing.
class Body : public std::enable_shared_from_this<Body> {
    struct Key {};

public:
    static BodyPtr create(BodyType type, Vec2 position = {}, double rotation = 0);

    Body(Key, BodyType type);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    BodyType type() const { return type_; }
    void setType(BodyType type);
    bool isStatic() const { return type_ == BodyType::Static; }
    bool isDynamic() const { return type_ == BodyType::Dynamic; }
    bool isKinematic() const { return type_ == BodyType::Kinematic; }

    Shape& addCircle(double radius, const ShapeDef& def = {}, Vec2 center = {});
    Shape& addBox(double width, double height, const ShapeDef& def = {}, Vec2 center = {});
    /// Adds a simple outline of either winding: one shape when it is convex, else one for each convex piece.
    void addPolygon(std::span<const Vec2> outline, const ShapeDef& def = {});
    const std::vector<std::unique_ptr<Shape>>& shapes() const { return shapes_; }

    /// The sum over the shapes, whatever the body's type.
    double mass() const { return mass_; }
    /// The moment of inertia about the centre of mass.
    double inertia() const { return inertia_; }
    Vec2 worldCenterOfMass() const { return localToWorld(centerOfMass_); }
    /// Moves the origin to the centre of mass; the shapes keep their place in the world. Do it before joining.
    void align();

    /// Where the origin is.
    Vec2 position() const;
    void setPosition(Vec2 position);
    /// Not reduced to one turn.
    double rotation() const;
    /// Turns the body about its origin.
    void setRotation(double rotation);
    void setPose(Vec2 position, double rotation);
    /// Turns the body by `angle` about a point of the world.
    void rotateAbout(Vec2 worldPoint, double angle);
    Vec2 localToWorld(Vec2 localPoint) const;
    Vec2 worldToLocal(Vec2 worldPoint) const;

    /// Of the centre of mass. A static body has none and takes none.
    Vec2 velocity() const;
    void setVelocity(Vec2 value);
    double angularVelocity() const;
    void setAngularVelocity(double value);
    double torque() const { return torque_; }
    /// Acts in every step until it is set again.
    void setTorque(double torque);
    /// A body with an active joint takes it in the next step, together with what it is joined to.
    void applyImpulse(Vec2 impulse, Vec2 worldPoint);
    void applyAngularImpulse(double impulse);

    bool allowsMovement() const { return allowMovement_; }
    /// False halts a dynamic body and holds it against gravity, contacts, joints and impulses.
    void setAllowMovement(bool allow);
    bool allowsRotation() const { return allowRotation_; }
    /// As `setAllowMovement`, for turning.
    void setAllowRotation(bool allow);

    bool isContinuous() const { return continuous_; }
    /// A continuous body is swept along its path, so that it cannot pass through thin things however fast it flies.
    void setContinuous(bool continuous) { continuous_ = continuous; }

    Tags tags() const { return tags_; }
    bool hasTag(Tags tag) const { return tag.matches(tags_); }
    void addTags(Tags tags);
    void clearTags();

    /// Null while the body is out of the simulation.
    Space* space() const { return space_; }
    Compound* compound() const { return compound_; }
    /// Every joint attached, active or not, oldest first.
    const std::vector<Joint*>& joints() const { return joints_; }
    /// The collisions under way, asleep or awake. The list is good until the next call on this body.
    std::span<const Contact> contacts() const;

    bool isSleeping() const;
    void wake();

    UserData userData;

private:
    friend class Compound;
    friend class Joint;
    friend class Shape;
    friend class Space;
    friend struct Native;

    Shape& adopt(std::unique_ptr<Shape> shape);
    /// After a change of its type, its tags, its space or what that space listens for.
    void updateBroadFilters();
    void updateMass();
    void shapesMoved();

    BodyType type_;
    std::unique_ptr<NativeBody> native_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    std::vector<Joint*> joints_;
    mutable std::vector<Contact> contacts_;
    Space* space_ = nullptr;
    Compound* compound_ = nullptr;
    Tags tags_;
    double mass_ = 0;
    double inertia_ = 0;
    Vec2 centerOfMass_;
    double torque_ = 0;
    bool allowMovement_ = true;
    bool allowRotation_ = true;
    bool continuous_ = false;
};

} // namespace vrombo::physics
