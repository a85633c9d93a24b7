#pragma once

#include "engine/physics/Material.h"

namespace vrombo::Materials {

constexpr physics::Material DEFAULT{
    .elasticity = 0, .dynamicFriction = 1, .staticFriction = 2, .density = 1, .rollingFriction = 0.001};

constexpr physics::Material GROUND = DEFAULT;

/// For an outline that gives a body its contacts while other shapes give it its mass.
constexpr physics::Material WEIGHTLESS = DEFAULT.withDensity(0.001);

} // namespace vrombo::Materials
