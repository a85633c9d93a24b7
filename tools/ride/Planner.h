#pragma once

#include "ride/Ride.h"

namespace vrombo::ride {

/// A trouble that the pilot met by looking ahead, and what it did about it.
struct Lesson {
    Outcome trouble;
    Manoeuvre remedy;

    std::string describe() const;
};

/// Rides to `goal`, or to the finish, the way a player learns a level: try, and where that goes wrong, try slowing
/// down, waiting or leaning a little before it. The tries are made in copies of the game; the ride itself is made
/// once, with no crash undone. A fair level needs few lessons.
std::vector<Lesson> rideWithForesight(Ride& ride, double goal = FLAT_OUT);

} // namespace vrombo::ride
