/*
 * Wraps a Chipmunk body and its shapes, and keeps mass, pivot and sleep in line as they change.
 * Changes of shape, type or freedom go through updateMass and changes of pose through shapesMoved,
 * and both wake what they disturb. During a step the solver calls back integratePosition and
 * integrateVelocity. Positions are those of the body's origin, while velocity and impulses refer
 * to the point it turns about, the centre of mass if it is dynamic.
 */
#include "engine/physics/Body.h"

#include "base/Polygon.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Space.h"
#include "engine/physics/detail/Native.h"
#include "engine/physics/detail/PolygonMass.h"
#include "engine/physics/detail/Sweep.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace vrombo::physics {
namespace {

constexpr double IMMOVABLE = std::numeric_limits<double>::infinity();
/// A centre of mass this near to the origin is the origin, but for rounding.
constexpr double CENTER_TOLERANCE = 1e-9; // px

// The solver's damping argument is ignored. Pending impulses are exchanged for zero so that they
// act once. Gravity is not scaled by m_inv, so a body that cannot yield needs the test; the
// angular line does without, as i_inv is then 0.
void integrateVelocity(cpBody* native, cpVect gravity, cpFloat, cpFloat time) {
    const Body& body = Native::owner(native);
    NativeBody& state = Native::of(body);
    const Vec2 impulse = fromNative(native->f) * time + std::exchange(state.pendingImpulse, {});
    const double angularImpulse = (native->t + body.torque()) * time + std::exchange(state.pendingAngularImpulse, 0);
    if (native->m_inv > 0)
        native->v = toNative(fromNative(native->v) + fromNative(gravity) * time + impulse * native->m_inv);
    native->w += angularImpulse * native->i_inv;
    native->f = cpvzero;
    native->t = 0;
}

void integratePosition(cpBody* native, cpFloat time) {
    const Body& body = Native::owner(native);
    Native::of(body).movedInStep = Native::of(*body.space()).step;
    if (body.isContinuous() && body.isDynamic()) {
        // The bias velocity changes where the body gets to in this step and nothing else.
        const Vec2 motion = fromNative(cpvadd(native->v, native->v_bias)) * time;
        // If a motion of 10 px may only go 4 px in a step of 1/60 s, the bias changes by -360
        // px/s. cpBodyUpdatePosition uses the bias once and clears it.
        native->v_bias = cpvadd(native->v_bias, toNative((sweep(body, motion) - motion) / time));
    }
    cpBodyUpdatePosition(native, time);
}

/// A static body has no sleep of its own, but what sleeps against it or inside it must notice a change.
void wakeSleepersAround(const Body& body) {
    NativeSpace& space = Native::of(*body.space());
    if (space.space->sleepingComponents->num == 0)
        return;
    space.sleepers.clear();
    // Sleepers are collected first and woken after the search, because waking moves shapes between
    // the indexes being searched.
    for (const auto& shape : body.shapes()) {
        forEachShapeIn(space.space.get(), Native::handle(*shape)->bb, [&](const Shape& other) {
            if (other.body().isSleeping())
                space.sleepers.push_back(&other.body());
        });
    }
    for (Body* sleeper : space.sleepers)
        sleeper->wake();
}

} // namespace

BodyPtr Body::create(BodyType type, Vec2 position, double rotation) {
    BodyPtr body = std::make_shared<Body>(Key{}, type);
    body->setPose(position, rotation);
    return body;
}

Body::Body(Key, BodyType type) : type_(BodyType::Dynamic), native_(std::make_unique<NativeBody>()) {
    cpBody* native = cpBodyInit(&native_->body, 1, 1);
    native->userData = this;
    native->velocity_func = integrateVelocity;
    native->position_func = integratePosition;
    updateMass();
    setType(type);
}

Body::~Body() = default;

void Body::setType(BodyType type) {
    if (type == type_)
        return;
    // Checked before anything changes, so a refusal leaves the body as it was.
    if (space_ && type == BodyType::Dynamic)
        requirePositive(mass_, "a dynamic body's mass");
    Space* space = space_;
    // Chipmunk files a body and its shapes by type when they are added, so the switch happens
    // outside the space.
    if (space)
        space->detach(*this);

    type_ = type;
    cpBody& native = native_->body;
    native.sleeping.idleTime = isStatic() ? IMMOVABLE : 0; // which is how the solver tells a static body
    native.v_bias = native.f = cpvzero;
    native.w_bias = native.t = 0;
    if (isStatic()) {
        native.v = cpvzero;
        native.w = 0;
    }
    updateMass();
    updateBroadFilters();

    if (space)
        space->attach(*this);
}

void Body::addTags(Tags tags) {
    tags_ = tags_ | tags;
    updateBroadFilters();
}

void Body::clearTags() {
    tags_ = {};
    updateBroadFilters();
}

void Body::updateBroadFilters() {
    for (const auto& shape : shapes_)
        shape->updateBroadFilter();
}

Shape& Body::addCircle(double radius, const ShapeDef& def, Vec2 center) {
    return adopt(std::make_unique<Shape>(Shape::Key{}, *this, radius, center, def));
}

Shape& Body::addBox(double width, double height, const ShapeDef& def, Vec2 center) {
    const double x = requirePositive(width, "a box's width") / 2;
    const double y = requirePositive(height, "a box's height") / 2;
    requireFinite(center, "a box's centre");
    const std::array corners{center + Vec2{-x, -y}, center + Vec2{x, -y}, center + Vec2{x, y}, center + Vec2{-x, y}};
    return adopt(std::make_unique<Shape>(Shape::Key{}, *this, corners, def));
}

void Body::addPolygon(std::span<const Vec2> outline, const ShapeDef& def) {
    if (!isSimple(outline) || std::abs(signedArea(outline)) < MIN_AREA)
        throw Error("an outline must be finite, have an area and not cross itself");
    if (isConvex(outline)) {
        adopt(std::make_unique<Shape>(Shape::Key{}, *this, outline, def));
        return;
    }
    // Each convex piece becomes a shape of its own. Slivers below MIN_AREA are left out, and so is
    // their mass.
    for (const Polygon& piece : decomposeConvex(outline))
        if (signedArea(piece) >= MIN_AREA)
            adopt(std::make_unique<Shape>(Shape::Key{}, *this, piece, def));
}

Shape& Body::adopt(std::unique_ptr<Shape> shape) {
    Shape& added = *shapes_.emplace_back(std::move(shape));
    // This comes before updateMass, whose final wake reads the shape's bounding box if the body is
    // static.
    if (space_)
        cpSpaceAddShape(Native::handle(*space_), Native::handle(added));
    updateMass();
    return added;
}

// Sums up the shapes and passes the result to the solver. With mass 1 at (0, 0) and 3 at (40, 0),
// the centre is (120 / 4, 0) = (30, 0), and the distances from it add 1 * 900 + 3 * 100 = 1200 to
// the shapes' own inertia.
void Body::updateMass() {
    mass_ = inertia_ = 0;
    Vec2 moment;
    for (const auto& shape : shapes_) {
        mass_ += shape->mass();
        moment += shape->centroid() * shape->mass();
    }
    // Without shapes this compares 0 > 0, which picks the origin and avoids dividing by a mass of
    // 0.
    centerOfMass_ = moment.length() > CENTER_TOLERANCE * mass_ ? moment / mass_ : Vec2{};
    for (const auto& shape : shapes_)
        inertia_ += shape->inertia() + shape->mass() * (shape->centroid() - centerOfMass_).lengthSquared();

    // A held body keeps its true mass, by which the solver knows it as dynamic, and merely does not yield.
    cpBody& native = native_->body;
    native.m = isDynamic() ? mass_ : IMMOVABLE;
    native.i = isDynamic() ? inertia_ : IMMOVABLE;
    native.m_inv = allowMovement_ && mass_ > 0 ? 1 / native.m : 0;
    native.i_inv = allowRotation_ && mass_ > 0 ? 1 / native.i : 0;

    // The solver follows the point that the body turns about; the origin stays where it is and as fast as it is.
    const cpVect pivot = isDynamic() ? toNative(centerOfMass_) : cpvzero;
    // p is the world place of cog, so the two move together and the transform stays valid. The
    // velocity becomes that of the new point: at 2 rad/s, a shift of (10, 0) adds (0, 20).
    const cpVect shift = cpTransformVect(native.transform, cpvsub(pivot, native.cog));
    native.cog = pivot;
    native.p = cpvadd(native.p, shift);
    native.v = cpvadd(native.v, cpvmult(cpvperp(shift), native.w));
    wake();
}

// Makes the centre of mass the origin while the shapes stay put in the world. Since updateMass
// holds the origin in place and adapts the velocity to the new pivot, the values saved beforehand
// are restored at the end. Local points taken earlier then name other spots.
void Body::align() {
    const Vec2 center = worldCenterOfMass();
    const Vec2 velocityBefore = velocity();
    const Vec2 offset = -centerOfMass_;
    for (const auto& shape : shapes_)
        shape->translate(offset);
    updateMass();
    setPosition(center);
    setVelocity(velocityBefore);
}

void Body::shapesMoved() {
    if (!space_)
        return;
    // For a static body, wake searches the shapes' cached bounding boxes, which the reindexing
    // renews; hence a call on each side of it.
    wake(); // whatever rested on the old place
    cpSpaceReindexShapesForBody(Native::handle(*space_), &native_->body);
    wake(); // and whatever sleeps in the new one
}

Vec2 Body::position() const {
    // p would be the centre of mass; the transform holds the origin.
    return {native_->body.transform.tx, native_->body.transform.ty};
}

void Body::setPosition(Vec2 position) {
    setPose(position, rotation());
}

double Body::rotation() const {
    return native_->body.a;
}

void Body::setRotation(double rotation) {
    setPose(position(), rotation);
}

void Body::setPose(Vec2 position, double rotation) {
    requireFinite(position, "a body's position");
    requireFinite(rotation, "a body's rotation");
    cpBody* native = &native_->body;
    // The angle goes first, as cpBodySetPosition uses the rotation to place the centre of mass.
    // Turned a quarter afterwards, a body at (0, 0) with its centre at (30, 0) would end with its
    // origin at (30, -30).
    cpBodySetAngle(native, rotation);
    cpBodySetPosition(native, toNative(position));
    // The corrections and blows that were due belong to the old place.
    native_->pendingImpulse = {};
    native_->pendingAngularImpulse = 0;
    native->v_bias = cpvzero;
    native->w_bias = 0;
    shapesMoved();
}

void Body::rotateAbout(Vec2 worldPoint, double angle) {
    setPose(worldPoint + (position() - worldPoint).rotated(angle), rotation() + angle);
}

Vec2 Body::localToWorld(Vec2 localPoint) const {
    return fromNative(cpTransformPoint(native_->body.transform, toNative(localPoint)));
}

Vec2 Body::worldToLocal(Vec2 worldPoint) const {
    return fromNative(cpBodyWorldToLocal(&native_->body, toNative(worldPoint)));
}

Vec2 Body::velocity() const {
    return fromNative(native_->body.v);
}

void Body::setVelocity(Vec2 value) {
    // An unchanged value does not wake the body, so setting the same velocity every frame does not
    // keep it from sleeping.
    if (requireFinite(value, "a velocity") == velocity() || isStatic())
        return;
    wake();
    native_->body.v = toNative(value);
}

double Body::angularVelocity() const {
    return native_->body.w;
}

void Body::setAngularVelocity(double value) {
    if (requireFinite(value, "an angular velocity") == angularVelocity() || isStatic())
        return;
    wake();
    native_->body.w = value;
}

// Unlike an impulse, the torque lasts until it is changed, as integrateVelocity applies it in each
// step.
void Body::setTorque(double torque) {
    if (requireFinite(torque, "a torque") == torque_)
        return;
    wake();
    torque_ = torque;
}

void Body::applyImpulse(Vec2 impulse, Vec2 worldPoint) {
    requireFinite(impulse, "an impulse");
    requireFinite(worldPoint, "the point of an impulse");
    // A push of (0, 5) at a point 10 px along +x from the centre gives 10 * 5 = 50.
    const double angularImpulse = cross(worldPoint - fromNative(native_->body.p), impulse);
    if (space_ && isDynamic() && std::ranges::any_of(joints_, &Joint::isActive)) {
        // A step moves the bodies before it solves the joints, so a light link that took the blow now would fly out
        // of its chain.
        wake();
        // Held for the next integrateVelocity, which runs before the joints are solved. Until then
        // velocity() does not show it, and setPose discards it.
        native_->pendingImpulse += impulse;
        native_->pendingAngularImpulse += angularImpulse;
        return;
    }
    setVelocity(velocity() + impulse * native_->body.m_inv);
    applyAngularImpulse(angularImpulse);
}

void Body::applyAngularImpulse(double impulse) {
    setAngularVelocity(angularVelocity() + requireFinite(impulse, "an impulse") * native_->body.i_inv);
}

void Body::setAllowMovement(bool allow) {
    if (std::exchange(allowMovement_, allow) == allow)
        return;
    // With m_inv at 0 the solver no longer changes v, so a leftover velocity would carry the body
    // on. A kinematic body keeps its velocity, which is what drives it.
    if (!allow && isDynamic())
        native_->body.v = native_->body.v_bias = cpvzero;
    updateMass();
}

void Body::setAllowRotation(bool allow) {
    if (std::exchange(allowRotation_, allow) == allow)
        return;
    if (!allow && isDynamic())
        native_->body.w = native_->body.w_bias = 0;
    updateMass();
}

// The list is reused, so the span holds only until the next call. Chipmunk names the asked body
// first, so the negated normal points from the other body to this one. Of each contact only the
// first point is reported.
std::span<const Contact> Body::contacts() const {
    contacts_.clear();
    const auto collect = [](cpBody*, cpArbiter* arbiter, void* list) {
        cpBody* self = nullptr;
        cpBody* other = nullptr;
        cpArbiterGetBodies(arbiter, &self, &other);
        static_cast<std::vector<Contact>*>(list)->push_back(
            {&Native::owner(other), fromNative(cpArbiterGetPointB(arbiter, 0)),
             -fromNative(cpArbiterGetNormal(arbiter)), normalImpulseOf(arbiter)});
    };
    cpBodyEachArbiter(&native_->body, collect, &contacts_);
    return contacts_;
}

bool Body::isSleeping() const {
    return native_->body.sleeping.root != nullptr;
}

// For a sleeping body, cpBodyActivate wakes the whole group that fell asleep with it; for one that
// is awake, it restarts the idle time.
void Body::wake() {
    if (!space_)
        return;
    if (isStatic())
        wakeSleepersAround(*this);
    else
        cpBodyActivate(&native_->body);
}

} // namespace vrombo::physics
