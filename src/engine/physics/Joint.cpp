/*
 * Before each step a simulated joint restates its constraint as rows, from where its two bodies
 * then are, and the rows do the solving. One native constraint type carries every kind of joint
 * into Chipmunk, whose callbacks prepare, warm start and solve those rows. Whether a joint is in
 * the solver follows from its active flag and its bodies' spaces, and is settled in a single
 * method that compares the wanted state with the present one.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/detail/Native.h"
#include "engine/physics/detail/Rows.h"

#include <algorithm>

// The library exports this for joints of one's own, but declares it in none of its public headers.
extern "C" void cpConstraintInit(cpConstraint* constraint, const cpConstraintClass* klass, cpBody* a, cpBody* b);

namespace vrombo::physics {

struct NativeJoint {
    explicit NativeJoint(const Joint& owner)
        : joint(owner), rows(*Native::handle(owner.body1()), *Native::handle(owner.body2())) {
        // One table serves all kinds of joint, which differ only in `describe`. Chipmunk calls
        // `preStep` once per step but `applyImpulse` once per iteration, so the poses are read
        // once and solved many times.
        static constexpr cpConstraintClass CLASS{
            .preStep = [](cpConstraint* self, cpFloat time) { of(self).prepare(time); },
            .applyCachedImpulse = [](cpConstraint* self, cpFloat timeRatio) { of(self).rows.warmStart(timeRatio); },
            .applyImpulse = [](cpConstraint* self, cpFloat) { of(self).rows.solve(); },
            .getImpulse = [](cpConstraint*) { return 0.0; }, // only asked of joints that can break
        };
        cpConstraintInit(&constraint, &CLASS, Native::handle(owner.body1()), Native::handle(owner.body2()));
        constraint.userData = this;
    }

    static NativeJoint& of(cpConstraint* self) { return *static_cast<NativeJoint*>(self->userData); }

    void prepare(double time) {
        rows.begin(time);
        joint.describe(rows);
    }

    const Joint& joint;
    cpConstraint constraint{};
    Rows rows;
    NativeSpace* space = nullptr; ///< where it is simulated
};

namespace {

// Two perpendicular axes, each held at an offset of zero, leave the points no direction in which
// to part.
void joinPoints(Rows& rows, Vec2 point1, Vec2 point2) {
    rows.limitOffset(point1, point2, {1, 0}, 0, 0);
    rows.limitOffset(point1, point2, {0, 1}, 0, 0);
}

Vec2 requireAnchor(Vec2 anchor) {
    return requireFinite(anchor, "a joint's anchor");
}

} // namespace

Joint::Joint(Body& body1, Body& body2)
    : body1_(body1.shared_from_this()), body2_(body2.shared_from_this()),
      native_(std::make_unique<NativeJoint>(*this)) {
    // Thrown before either body lists the joint, because a constructor that throws here never runs
    // `~Joint` to undo it.
    if (&body1 == &body2)
        throw Error("a joint needs two different bodies");
    body1.joints_.push_back(this);
    body2.joints_.push_back(this);
    // The derived part does not exist yet, but `describe` is first called in a later step. If a
    // derived constructor then throws, `~Joint` detaches the joint again.
    updateSimulated();
}

Joint::~Joint() {
    // Leaves the solver first, while the native constraint and both bodies still exist.
    setActive(false);
    std::erase(body1_->joints_, this);
    std::erase(body2_->joints_, this);
}

void Joint::setActive(bool active) {
    active_ = active;
    updateSimulated();
}

void Joint::setSpring(std::optional<Spring> spring) {
    if (spring) {
        requirePositive(spring->frequency, "a spring's frequency");
        requireNotNegative(spring->damping, "a spring's damping");
    }
    native_->rows.spring = spring;
    native_->rows.forget();
    wake();
}

void Joint::setCollideBodies(bool collide) {
    native_->constraint.collideBodies = collide;
    wake();
}

void Joint::wake() {
    if (!native_->space)
        return;
    cpBodyActivate(native_->constraint.a);
    cpBodyActivate(native_->constraint.b);
}

void Joint::updateSimulated() {
    // Two bodies that are both outside any space compare equal too, but share null and so stay
    // unsimulated.
    Space* shared = body1_->space() == body2_->space() ? body1_->space() : nullptr;
    NativeSpace* wanted = active_ && shared ? &Native::of(*shared) : nullptr;
    // The new state is stored and the old one returned at once, so a repeated call changes
    // nothing. A move between spaces does both halves below: out of the old, then into the new.
    // Chipmunk wakes the two bodies in each.
    NativeSpace* present = std::exchange(native_->space, wanted);
    if (present == wanted)
        return;
    if (present) {
        cpSpaceRemoveConstraint(present->space.get(), &native_->constraint);
        --present->jointCount;
    }
    if (wanted) {
        native_->rows.forget();
        cpSpaceAddConstraint(wanted->space.get(), &native_->constraint);
        ++wanted->jointCount;
    }
}

PivotJoint::PivotJoint(Body& body1, Body& body2, Vec2 anchor1, Vec2 anchor2)
    : Joint(body1, body2), anchor1_(requireAnchor(anchor1)), anchor2_(requireAnchor(anchor2)) {}

// Both anchors come from the same world point at the present poses, so the hinge starts with
// nothing to correct.
PivotJoint::PivotJoint(Body& body1, Body& body2, Vec2 worldPoint)
    : PivotJoint(body1, body2, body1.worldToLocal(worldPoint), body2.worldToLocal(worldPoint)) {}

void PivotJoint::describe(Rows& rows) const {
    joinPoints(rows, body1().localToWorld(anchor1_), body2().localToWorld(anchor2_));
}

WeldJoint::WeldJoint(Body& body1, Body& body2, Vec2 anchor1, Vec2 anchor2)
    : Joint(body1, body2), anchor1_(requireAnchor(anchor1)), anchor2_(requireAnchor(anchor2)) {}

void WeldJoint::describe(Rows& rows) const {
    rows.limitAngle(0, 0);
    joinPoints(rows, body1().localToWorld(anchor1_), body2().localToWorld(anchor2_));
}

LimitJoint::LimitJoint(Body& body1, Body& body2, double lower, double upper) : Joint(body1, body2) {
    setLimits(lower, upper);
}

void LimitJoint::setLimits(double lower, double upper) {
    // Spares the bodies a needless waking. NaN equals nothing, so it goes on to the check below
    // and throws before either limit is stored.
    if (lower == lower_ && upper == upper_)
        return;
    if (requireFinite(lower, "a joint's lower limit") > requireFinite(upper, "a joint's upper limit"))
        throw Error("a joint's lower limit {} lies above its upper limit {}", lower, upper);
    lower_ = lower;
    upper_ = upper;
    wake();
}

// The direction is scaled to length 1, so that the limits count pixels: (3, 4) becomes (0.6, 0.8).
// A zero direction throws.
LineJoint::LineJoint(Body& body1, Body& body2, Vec2 anchor1, Vec2 anchor2, Vec2 direction, double lower, double upper)
    : LimitJoint(body1, body2, lower, upper), anchor1_(requireAnchor(anchor1)), anchor2_(requireAnchor(anchor2)),
      direction_(direction / requirePositive(direction.length(), "the length of a line joint's direction")) {}

void LineJoint::describe(Rows& rows) const {
    const Vec2 point1 = body1().localToWorld(anchor1_);
    const Vec2 point2 = body2().localToWorld(anchor2_);
    // Turns the direction with the first body but does not shift it, as `localToWorld` would.
    const Vec2 axis = fromNative(cpTransformVect(Native::handle(body1())->transform, toNative(direction_)));
    rows.limitSlide(point1, point2, axis.perpendicular(), 0, 0);
    rows.limitSlide(point1, point2, axis, lower(), upper());
}

DistanceJoint::DistanceJoint(Body& body1, Body& body2, Vec2 anchor1, Vec2 anchor2, double lower, double upper)
    : LimitJoint(body1, body2, lower, upper), anchor1_(requireAnchor(anchor1)), anchor2_(requireAnchor(anchor2)) {}

void DistanceJoint::describe(Rows& rows) const {
    const Vec2 point1 = body1().localToWorld(anchor1_);
    const Vec2 point2 = body2().localToWorld(anchor2_);
    // The axis is taken afresh from the anchors in each step. Anchors at (0, 0) and (30, 40) give
    // the axis (0.6, 0.8) and a distance of 50, which an upper limit of 40 asks to shorten by 10.
    rows.limitOffset(point1, point2, (point2 - point1).normalized(), lower(), upper());
}

AngleJoint::AngleJoint(Body& body1, Body& body2, double lower, double upper) : LimitJoint(body1, body2, lower, upper) {}

void AngleJoint::describe(Rows& rows) const {
    rows.limitAngle(lower(), upper());
}

MotorJoint::MotorJoint(Body& body1, Body& body2, double rate)
    : Joint(body1, body2), rate_(requireFinite(rate, "a motor's rate")) {}

// A rate of 0 still drives the bodies toward equal turning, but lets them fall asleep. Any other
// rate resets their idle time in each step. Only dynamic bodies are touched, since Chipmunk marks
// a static body by an infinite idle time and would no longer take it for static.
void MotorJoint::describe(Rows& rows) const {
    rows.driveAngle(rate_);
    if (rate_ == 0)
        return;
    // However slowly it turns, a running motor is not at rest.
    for (const Body* body : {&body1(), &body2()})
        if (body->isDynamic())
            Native::handle(*body)->sleeping.idleTime = 0;
}

} // namespace vrombo::physics
