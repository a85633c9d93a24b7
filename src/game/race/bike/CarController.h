#pragma once

namespace vrombo {

/// Whoever rides a bike. This one touches nothing.
class CarController {
public:
    virtual ~CarController() = default;

    /// 1 for the throttle, -1 for the brake, 0 for both or neither. Sets `accell` and `brake`, which tell those apart.
    virtual int getDrive() { return 0; }
    /// -1 back, 1 forward, 0 for both or neither.
    virtual int getTilt() { return 0; }

    bool accell = false;
    bool brake = false;
};

} // namespace vrombo
