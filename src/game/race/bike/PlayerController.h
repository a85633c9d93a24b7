#pragma once

#include "game/race/bike/CarController.h"

namespace vrombo {

/// Rides by the keys (WASD or the arrows) and the on-screen controls together.
class PlayerController : public CarController {
public:
    /// The on-screen controls that are held. A new controller lets go of them all.
    static inline bool back_tilt = false;
    static inline bool front_tilt = false;
    static inline bool accel = false;
    static inline bool brake = false;

    /// Scales the bike's tilt torque and its spin limit.
    static inline double tiltPct = 1;

    PlayerController();

    int getDrive() override;
    int getTilt() override;
};

} // namespace vrombo
