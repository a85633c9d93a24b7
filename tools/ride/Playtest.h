#pragma once

#include "ride/Ride.h"

namespace vrombo::ride {

/// Lets that many imperfect players ride the race that has just started, each in a copy of the game and reviving
/// until he finishes or gives up. Gives whole lines on how they fared and where they came to grief.
std::string playtest(HeadlessGame& game, const Track& track, int players);

} // namespace vrombo::ride
