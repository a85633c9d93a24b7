#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/detail/Native.h"

#include <array>
#include <optional>

namespace vrombo::physics {

/// The scalar constraints that make up one joint, and their solver.
///
/// A stiff row never corrects its error through real velocity, only through the bias velocity that moves a body for
/// one step and is then forgotten. Errors therefore add no energy, and a loop whose limits contradict each other
/// settles on a compromise instead of shaking.
class Rows {
public:
    Rows(cpBody& body1, cpBody& body2) : body1_(body1), body2_(body2) {}

    std::optional<Spring> spring;

    /// Limits how far `point2` of the second body lies from `point1` of the first along the unit vector `axis`.
    void limitOffset(Vec2 point1, Vec2 point2, Vec2 axis, double lower, double upper);
    /// The same for an axis that turns with the first body.
    void limitSlide(Vec2 point1, Vec2 point2, Vec2 axis, double lower, double upper);
    /// Limits the second body's rotation minus the first's.
    void limitAngle(double lower, double upper);
    /// Holds the second body's spin minus the first's.
    void driveAngle(double rate);

    /// Begins a step. The joint then states its rows, the same ones in the same order every time.
    void begin(double time);
    /// Applies the impulses of the step before, which are most of the answer.
    void warmStart(double timeRatio);
    /// One iteration.
    void solve();
    /// Drops the impulses of the step before.
    void forget();

private:
    struct Range {
        double low = 0;
        double high = 0;
    };

    /// How fast the measured value changes with the bodies' velocities.
    struct Jacobian {
        Vec2 linear; ///< for the second body; the first takes the opposite
        double angular1 = 0;
        double angular2 = 0;
    };

    /// Where a body keeps one of its two velocities.
    struct Velocity {
        cpVect cpBody::*linear;
        cpFloat cpBody::*angular;
    };
    static constexpr Velocity REAL{&cpBody::v, &cpBody::w};
    static constexpr Velocity BIAS{&cpBody::v_bias, &cpBody::w_bias};

    /// One velocity of both bodies, copied out so that it can stay in registers from row to row.
    struct Motion {
        Vec2 linear1;
        Vec2 linear2;
        double angular1 = 0;
        double angular2 = 0;
    };

    struct Row {
        Jacobian jacobian;
        double value = 0;
        bool locked = false; ///< stiff, with no play between its limits
        double mass = 0;     ///< 0 when the row has nothing to do
        double impulse = 0;

        // A stiff row keeps the value's speed within a range.
        Range speed;
        Range biasSpeed;
        double biasImpulse = 0;

        // A soft row aims at one speed and yields to its own impulse, which may only push back toward the limits.
        double targetSpeed = 0;
        double softness = 0;
        Range impulseRange;
    };

    Row& add(Jacobian jacobian, double value, double lower, double upper);
    void prepareStiff(Row& row, double lower, double upper) const;
    void prepareSoft(Row& row, double lower, double upper) const;
    void solveStiff();
    void solveSoft();
    void keepWithin(Motion& motion, const Row& row, Range range, double& total) const;

    /// The speed along `a` that a unit impulse along `b` causes.
    double coupling(const Jacobian& a, const Jacobian& b) const;
    Motion read(Velocity velocity) const;
    void write(Velocity velocity, const Motion& motion);
    static double speedOf(const Motion& motion, const Jacobian& jacobian);
    void push(Motion& motion, const Jacobian& jacobian, double impulse) const;
    std::span<Row> rows() { return {rows_.data(), count_}; }

    cpBody& body1_;
    cpBody& body2_;
    std::array<Row, 3> rows_;
    std::size_t count_ = 0;
    double time_ = 0;
};

} // namespace vrombo::physics
