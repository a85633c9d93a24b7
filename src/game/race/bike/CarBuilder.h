#pragma once

#include "base/Signal.h"

namespace vrombo {

/// Builds the player's bike from `CarsData`, once the level is built, and makes it `car` of the race world.
class CarBuilder {
public:
    /// Sent before `createAllCars` returns. A listener may destroy the builder.
    Signal<> complete;

    /// Builds nothing on a restart. Throws an `Error` that names the file when the bike cannot be built from it.
    void createAllCars();

    void dispose() { complete.removeAll(); }
};

} // namespace vrombo
