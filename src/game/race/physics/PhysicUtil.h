#pragma once

#include "base/Vec2.h"
#include "engine/physics/Body.h"

#include <optional>
#include <span>

namespace vrombo::PhysicUtil {

constexpr double DEFAULT_GROUND_THICKNESS = 128; // px

/// The static solid under a ground line that is given relative to `position`. It lies to the right of the direction of
/// travel: below a line drawn from left to right. Its ends reach `thick` deep, square to the line or, when given, along
/// `direction` (radians).
///
/// The body is tagged and marked as ground and re-centred. Null for fewer than two vertices or when no piece has an
/// area; throws `Error` for a line that crosses itself or numbers that are not finite.
physics::BodyPtr createGroundBody(Vec2 position, std::span<const Vec2> vertices,
                                  double thick = DEFAULT_GROUND_THICKNESS, std::optional<double> direction = {});

} // namespace vrombo::PhysicUtil
