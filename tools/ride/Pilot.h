#pragma once

#include "ride/Senses.h"
#include "ride/Track.h"

#include <limits>
#include <set>

namespace vrombo::ride {

/// The pilot changes its controls no more often than this.
constexpr double TICK = 0.1; // s
constexpr int FRAMES_PER_TICK = 6;

constexpr double FLAT_OUT = std::numeric_limits<double>::infinity();

/// Each is -1, 0 or 1: brake and throttle, back and forward.
struct Controls {
    int drive = 0;
    int tilt = 0;
};

/// What the pilot has learnt from a failed try: to do something else for a while.
struct Manoeuvre {
    int from = 0; // ticks
    int to = 0;
    double speed = FLAT_OUT; // px/s at most
    int tilt = 0;            ///< 0 leaves it to the reflexes
};

/// Rides by reflex: flat out unless a hint says otherwise, and always turning the wheels toward where they will land.
class Pilot {
public:
    explicit Pilot(const Track& track) : track_(track) {}

    std::vector<Manoeuvre> manoeuvres;

    Controls decide(const Senses& senses, int tick);

    /// Standing still on purpose.
    bool waiting() const { return waiting_; }

private:
    struct Halt {
        const Hint* hint;
        int tick; ///< at which it began
    };

    double speedLimit(const Senses& senses, int tick);
    double haltingSpeed(const Hint& halt, const Senses& senses, int tick);
    int tilt(const Senses& senses);

    const Track& track_;
    std::set<const Hint*> done_;
    std::optional<Halt> halted_;
    std::optional<double> flipTarget_; // rad: the rotation of a level bike when the flips are done
    bool waiting_ = false;
};

} // namespace vrombo::ride
