#pragma once

#include "base/Vec2.h"

#include <optional>

namespace vrombo {
class BikeObject;
}

namespace vrombo::ride {

/// Where a flight will end, if nothing changes it.
struct Landing {
    double time = 0;  // s from now
    double slope = 0; // rad: the bike's rotation when it stands there
};

/// What a player sees and feels of the bike. Sensing changes nothing in the game.
struct Senses {
    Vec2 position;
    double rotation = 0;    // rad, not reduced to one turn
    double spin = 0;        // rad/s
    double speed = 0;       // px/s forward, against whatever the bike stands on
    double tiltPower = 0;   // rad/s^2 that a tilt control gives in the air
    double fastestSpin = 0; // rad/s
    bool backDown = false;
    bool frontDown = false;
    double slope = 0;               // rad, under the wheel that is down
    std::optional<Landing> landing; ///< while both wheels are up
};

Senses sense(const BikeObject& bike);

} // namespace vrombo::ride
