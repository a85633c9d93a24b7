#pragma once

#include "game/race/objects/DynamicBodyObject.h"

namespace vrombo {

/// A wooden prop that fades away once it has been knocked. It is `active` from the knock on.
class RemovedBodyObjects : public DynamicBodyObject, public IUpdated {
public:
    /// A stack may settle for this long without counting as knocked.
    static constexpr double INIT_TIME = 1;   // s
    static constexpr double REMOVE_TIME = 1; // s

    void update(double time) override;
    void activate(bool value) override;
    void restart() override;

private:
    void fade(double time);

    double initTimer_ = INIT_TIME;
    double timer_ = 0; // s until it is gone
};

} // namespace vrombo
