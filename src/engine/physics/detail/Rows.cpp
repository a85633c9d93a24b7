#include "engine/physics/detail/Rows.h"

#include "base/Math.h"

#include <algorithm>
#include <limits>

namespace vrombo::physics {
namespace {

/// The share of a stiff row's error that one step corrects.
constexpr double CORRECTION = 0.2;
/// A row whose bodies yield less than this cannot move them at all.
constexpr double MIN_YIELD = 1e-14;
constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

} // namespace

void Rows::limitOffset(Vec2 point1, Vec2 point2, Vec2 axis, double lower, double upper) {
    const Vec2 arm1 = point1 - fromNative(body1_.p);
    const Vec2 arm2 = point2 - fromNative(body2_.p);
    add({axis, -cross(arm1, axis), cross(arm2, axis)}, dot(point2 - point1, axis), lower, upper);
}

void Rows::limitSlide(Vec2 point1, Vec2 point2, Vec2 axis, double lower, double upper) {
    // The first body bears the load where the second one is, not at its own anchor.
    const Vec2 arm1 = point2 - fromNative(body1_.p);
    const Vec2 arm2 = point2 - fromNative(body2_.p);
    add({axis, -cross(arm1, axis), cross(arm2, axis)}, dot(point2 - point1, axis), lower, upper);
}

void Rows::limitAngle(double lower, double upper) {
    add({{}, -1, 1}, body2_.a - body1_.a, lower, upper);
}

void Rows::driveAngle(double rate) {
    Row& row = add({{}, -1, 1}, 0, 0, 0);
    row.speed = {rate, rate};
    row.targetSpeed = rate;
    row.biasSpeed = {-UNBOUNDED, UNBOUNDED};
}

void Rows::begin(double time) {
    time_ = time;
    count_ = 0;
}

Rows::Row& Rows::add(Jacobian jacobian, double value, double lower, double upper) {
    // Take out of this row what the locked rows before it see to. The rows then do not disturb each other, and one
    // pass solves the whole joint.
    for (const Row& earlier : rows()) {
        if (!earlier.locked)
            continue;
        const double share = coupling(jacobian, earlier.jacobian) * earlier.mass;
        jacobian.linear -= earlier.jacobian.linear * share;
        jacobian.angular1 -= earlier.jacobian.angular1 * share;
        jacobian.angular2 -= earlier.jacobian.angular2 * share;
        value -= earlier.value * share;
    }

    Row& row = rows_[count_++];
    const double yield = coupling(jacobian, jacobian);
    row.jacobian = jacobian;
    row.value = value;
    row.locked = !spring && lower == 0 && upper == 0;
    row.mass = yield > MIN_YIELD ? 1 / yield : 0;
    if (spring)
        prepareSoft(row, lower, upper);
    else
        prepareStiff(row, lower, upper);
    if (row.mass == 0)
        row.impulse = 0;
    return row;
}

void Rows::prepareStiff(Row& row, double lower, double upper) const {
    // Within its limits the value may move just far enough to reach one in this step, so it never overshoots.
    const double inside = std::clamp(row.value, lower, upper);
    row.speed = {(lower - inside) / time_, (upper - inside) / time_};
    row.biasSpeed = {CORRECTION * (lower - row.value) / time_, CORRECTION * (upper - row.value) / time_};
    row.biasImpulse = 0;
}

void Rows::prepareSoft(Row& row, double lower, double upper) const {
    const double error = row.value - std::clamp(row.value, lower, upper);
    if (lower == upper)
        row.impulseRange = {-UNBOUNDED, UNBOUNDED};
    else
        row.impulseRange = {error > 0 ? -UNBOUNDED : 0, error < 0 ? UNBOUNDED : 0};
    row.impulse = std::clamp(row.impulse, row.impulseRange.low, row.impulseRange.high);

    // An implicit Euler step of the spring, which is stable at any frequency.
    const double omega = 2 * PI * spring->frequency;
    const double give = 1 / (time_ * omega * (2 * spring->damping + omega * time_));
    row.targetSpeed = -error * time_ * omega * omega * give;
    row.softness = give / (1 + give);
    row.mass /= 1 + give;
}

void Rows::warmStart(double timeRatio) {
    Motion motion = read(REAL);
    for (Row& row : rows()) {
        row.impulse *= timeRatio;
        push(motion, row.jacobian, row.impulse);
    }
    write(REAL, motion);
}

void Rows::solve() {
    if (spring)
        solveSoft();
    else
        solveStiff();
}

void Rows::solveStiff() {
    Motion real = read(REAL);
    Motion bias = read(BIAS);
    for (Row& row : rows()) {
        if (row.mass == 0)
            continue;
        keepWithin(real, row, row.speed, row.impulse);
        keepWithin(bias, row, row.biasSpeed, row.biasImpulse);
    }
    write(REAL, real);
    write(BIAS, bias);
}

inline void Rows::keepWithin(Motion& motion, const Row& row, Range range, double& total) const {
    // Reckoned in momentum: what the bodies would do without this row, and the least that brings it into range.
    const double unhindered = speedOf(motion, row.jacobian) * row.mass - total;
    const double needed = std::clamp(unhindered, range.low * row.mass, range.high * row.mass) - unhindered;
    push(motion, row.jacobian, needed - total);
    total = needed;
}

void Rows::solveSoft() {
    Motion motion = read(REAL);
    for (Row& row : rows()) {
        if (row.mass == 0)
            continue;
        const double lag = row.targetSpeed - speedOf(motion, row.jacobian);
        const double wanted = row.impulse * (1 - row.softness) + lag * row.mass;
        const double total = std::clamp(wanted, row.impulseRange.low, row.impulseRange.high);
        push(motion, row.jacobian, total - row.impulse);
        row.impulse = total;
    }
    write(REAL, motion);
}

void Rows::forget() {
    rows_ = {};
}

double Rows::coupling(const Jacobian& a, const Jacobian& b) const {
    return dot(a.linear, b.linear) * (body1_.m_inv + body2_.m_inv) + a.angular1 * b.angular1 * body1_.i_inv +
           a.angular2 * b.angular2 * body2_.i_inv;
}

inline Rows::Motion Rows::read(Velocity velocity) const {
    return {fromNative(body1_.*velocity.linear), fromNative(body2_.*velocity.linear), body1_.*velocity.angular,
            body2_.*velocity.angular};
}

inline void Rows::write(Velocity velocity, const Motion& motion) {
    body1_.*velocity.linear = toNative(motion.linear1);
    body2_.*velocity.linear = toNative(motion.linear2);
    body1_.*velocity.angular = motion.angular1;
    body2_.*velocity.angular = motion.angular2;
}

inline double Rows::speedOf(const Motion& motion, const Jacobian& jacobian) {
    return dot(jacobian.linear, motion.linear2 - motion.linear1) + jacobian.angular1 * motion.angular1 +
           jacobian.angular2 * motion.angular2;
}

inline void Rows::push(Motion& motion, const Jacobian& jacobian, double impulse) const {
    motion.linear1 -= jacobian.linear * (impulse * body1_.m_inv);
    motion.linear2 += jacobian.linear * (impulse * body2_.m_inv);
    motion.angular1 += jacobian.angular1 * impulse * body1_.i_inv;
    motion.angular2 += jacobian.angular2 * impulse * body2_.i_inv;
}

} // namespace vrombo::physics
