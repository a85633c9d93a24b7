#pragma once

#include "ride/Pilot.h"

#include <functional>
#include <string>

namespace vrombo {
class HeadlessGame;
}

namespace vrombo::ride {

/// How a ride stands.
struct Outcome {
    enum class End { None, Reached, Finished, Crashed, Stuck, LeftTheWorld };

    End end = End::None;
    int tick = 0;
    Controls controls; ///< those of the last tick
    Vec2 position;
    double farthest = 0;  // px: the greatest x so far
    int farthestTick = 0; ///< when the bike last got farther or stood on purpose
    double time = 0;      // s on the race's clock, flip bonuses taken off
    int flips = 0;

    bool good() const { return end == End::Reached || end == End::Finished; }
    double timeWithoutFlips() const;
    /// "crashed at x=5210 y=-40 time=6.10", with y pointing up as in the level's script.
    std::string describe() const;
};

/// The race that is on, ridden from wherever the bike is now.
class Ride {
public:
    Ride(HeadlessGame& game, const Track& track);

    Pilot pilot;
    /// Called after every tick.
    std::function<void(const Outcome&)> watcher;

    const Outcome& outcome() const { return outcome_; }

    /// Holds `controls` for one tick.
    void step(Controls controls);

    /// Lets the pilot ride until the ride ends, the bike is past `goal` or the tick has come.
    const Outcome& run(double goal, int untilTick = std::numeric_limits<int>::max());

private:
    Outcome::End judge() const;

    HeadlessGame& game_;
    const Track& track_;
    Outcome outcome_;
};

} // namespace vrombo::ride
