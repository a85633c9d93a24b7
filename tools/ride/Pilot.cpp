#include "ride/Pilot.h"

#include "base/Math.h"

#include <algorithm>

namespace vrombo::ride {
namespace {

constexpr double BRAKING = 520;      // px/s^2 that the pilot counts on
constexpr double COASTING_BAND = 70; // px/s over the limit before the brake comes on
constexpr double HALT_EARLY = 30;    // px before its place at which a halt counts as reached
constexpr double HALT_LATE = 260;    // px past its place at which a halt is given up

constexpr double WHEELIE_LIMIT = 0.55; // rad
constexpr double REACTION = 0.22;      // s by which a turn is foreseen on the ground
constexpr double GOOD_LANDING = 0.12;  // rad off the slope that need no correction
constexpr double SHORTEST_FLIP = 0.8;  // s of flight
constexpr int LONGEST_TAP = 12;        // ticks

double offBy(double angle) {
    return std::remainder(angle, 2 * PI);
}

/// The speed from which the bike can still slow to `speed` within `distance`.
double approachSpeed(double speed, double distance) {
    return std::sqrt(speed * speed + 2 * BRAKING * std::max(0.0, distance));
}

int driveFor(double speed, double limit) {
    if (limit == 0 || speed > limit + COASTING_BAND)
        return -1;
    return speed < limit ? 1 : 0;
}

int tiltOnOneWheel(const Senses& senses) {
    const double foreseen = offBy(senses.rotation - senses.slope) + senses.spin * REACTION;
    if (senses.backDown)
        return foreseen < -WHEELIE_LIMIT ? 1 : 0;
    return foreseen > WHEELIE_LIMIT ? -1 : 0;
}

/// A way to spend a flight: tilt one way from now for `first` ticks (backward when negative), and tilt for `last`
/// ticks just before the landing.
double costOfFlight(const Senses& senses, int first, int last, std::optional<double> target) {
    const double time = std::max(senses.landing->time, 2 * TICK);
    const double firstTime = std::min(std::abs(first) * TICK, time);
    const double lastTime = std::min(std::abs(last) * TICK, time - firstTime);
    const double turning = std::clamp(senses.spin + std::copysign(senses.tiltPower, first) * firstTime,
                                      -senses.fastestSpin, senses.fastestSpin);
    const double spin = turning + std::copysign(senses.tiltPower, last) * lastTime;
    const double rotation = senses.rotation + (senses.spin + turning) / 2 * firstTime +
                            turning * (time - firstTime - lastTime) + (turning + spin) / 2 * lastTime;

    const double error = rotation - senses.landing->slope;
    const double miss = std::max(0.0, std::abs(target ? error - *target : offBy(error)) - GOOD_LANDING);
    const double showy = target ? 0 : std::abs(rotation - senses.rotation);
    return miss * miss + 0.008 * spin * spin + 0.012 * std::abs(first) + 0.006 * std::abs(last) + 0.05 * showy;
}

int tiltInFlight(const Senses& senses, std::optional<double> target) {
    int best = 0;
    double lowest = FLAT_OUT;
    for (int first = -LONGEST_TAP; first <= LONGEST_TAP; ++first)
        for (int last = -4; last <= 4; ++last)
            if (const double cost = costOfFlight(senses, first, last, target); cost < lowest) {
                lowest = cost;
                const bool lastIsDue = std::abs(last) * TICK + TICK / 2 > senses.landing->time;
                best = first != 0 ? first : lastIsDue ? last : 0;
            }
    return std::clamp(best, -1, 1);
}

} // namespace

Controls Pilot::decide(const Senses& senses, int tick) {
    double limit = speedLimit(senses, tick);
    int leaning = tilt(senses);
    for (const Manoeuvre& manoeuvre : manoeuvres)
        if (tick >= manoeuvre.from && tick < manoeuvre.to) {
            limit = std::min(limit, manoeuvre.speed);
            leaning = manoeuvre.tilt != 0 ? manoeuvre.tilt : leaning;
        }
    waiting_ = limit == 0;
    const int drive = driveFor(senses.speed, limit);
    return {senses.landing ? std::max(drive, 0) : drive, leaning};
}

double Pilot::speedLimit(const Senses& senses, int tick) {
    const double x = senses.position.x;
    double limit = FLAT_OUT;
    for (const Hint& hint : track_.hints) {
        if (hint.kind == Hint::Kind::Speed && x <= hint.to)
            limit = std::min(limit, approachSpeed(hint.value, hint.from - x));
        if (hint.kind == Hint::Kind::Halt && !done_.contains(&hint))
            limit = std::min(limit, haltingSpeed(hint, senses, tick));
    }
    return limit;
}

double Pilot::haltingSpeed(const Hint& halt, const Senses& senses, int tick) {
    const double ahead = halt.from - senses.position.x;
    const bool halting = halted_ && halted_->hint == &halt;
    if (halting ? (tick - halted_->tick) * TICK >= halt.value : ahead < -HALT_LATE) {
        done_.insert(&halt);
        return FLAT_OUT;
    }
    if (!halting && ahead > HALT_EARLY)
        return approachSpeed(0, ahead);
    if (!halting)
        halted_ = {&halt, tick};
    return 0;
}

int Pilot::tilt(const Senses& senses) {
    const double x = senses.position.x;
    if (const Hint* lean = track_.hintAt(Hint::Kind::Lean, x))
        return static_cast<int>(lean->value);
    if (track_.hintAt(Hint::Kind::Loop, x) && (!senses.landing || senses.landing->time < 3 * TICK))
        return 0;
    if (!senses.landing) {
        flipTarget_.reset();
        return senses.backDown && senses.frontDown ? 0 : tiltOnOneWheel(senses);
    }
    const Hint* flip = track_.hintAt(Hint::Kind::Flip, x);
    if (flip && !flipTarget_ && senses.landing->time > SHORTEST_FLIP * std::abs(flip->value))
        flipTarget_ = senses.rotation - offBy(senses.rotation) + 2 * PI * flip->value;
    return tiltInFlight(senses, flipTarget_);
}

} // namespace vrombo::ride
