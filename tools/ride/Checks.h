#pragma once

#include "ride/Ride.h"

namespace vrombo::ride {

// These two start from the first frame of a race that the player can drive in, and leave the game as it was.

/// Everything that every level must stand up to, beyond one good ride. One line for each thing that is wrong.
std::vector<std::string> checkLevel(HeadlessGame& game, const Track& track);

Outcome rideOnThrottleAlone(HeadlessGame& game, const Track& track);

/// Throws the rider off, unless he is off already, and taps to revive him.
void crashAndRevive(HeadlessGame& game);

/// Runs out the start delay that the first level of a zone has.
void awaitStart(HeadlessGame& game);

} // namespace vrombo::ride
