#pragma once

#include "base/Vec2.h"
#include "engine/physics/Body.h"
#include "engine/physics/Space.h"

#include <optional>
#include <span>

namespace vrombo {

/// Body user data: where the body stands when the level starts.
struct StartPose {
    double sx = 0;
    double sy = 0;
    double sr = 0;
};

/// Makes, resets and disposes bodies. A new body is in no space yet; bad geometry throws `Error`.
namespace TorsaUtil {

/// A box centred on `position`, turned by `degrees` as level records have it.
physics::BodyPtr createRectBody(physics::BodyType type, const physics::Filter& filter, bool sensor, double width,
                                double height, Vec2 position, double degrees, physics::Tags tags = {},
                                const physics::Material& material = {});

/// A box centred on `position`, turned by `angle` radians.
physics::BodyPtr createRectBodyWH(physics::BodyType type, const physics::Filter& filter, bool sensor, double width,
                                  double height, Vec2 position = {}, double angle = 0, physics::Tags tags = {},
                                  const physics::Material& material = {});

/// A polygon inscribed in the ellipse `width` x `height`, with a vertex on the body's x axis.
physics::BodyPtr createRegularBody(physics::BodyType type, const physics::Filter& filter, bool sensor, double width,
                                   double height, int edgeCount, Vec2 position = {}, double angle = 0,
                                   physics::Tags tags = {}, const physics::Material& material = {});

physics::BodyPtr createCircleBody(physics::BodyType type, const physics::Filter& filter, bool sensor, double radius,
                                  Vec2 position = {}, double angle = 0, physics::Tags tags = {},
                                  const physics::Material& material = {});

/// A body at `position` with a simple outline relative to it; not re-centred.
physics::BodyPtr createPolyBody(Vec2 position, std::span<const Vec2> outline, const physics::Material& material,
                                const physics::Filter& filter, physics::BodyType type);

/// A band `thickness` wide along an open path relative to `position`, re-centred on its centre of mass. Give it its
/// density with `Material::withDensity`.
physics::BodyPtr createPatherBody(Vec2 position, std::span<const Vec2> path, double thickness, physics::BodyType type,
                                  const physics::Material& material, const physics::Filter& filter);

/// The bodies at `point`, oldest first. The list is good until the next call.
std::span<physics::Body* const> bodiesUnderPoint(const physics::Space& space, Vec2 point,
                                                 const std::optional<physics::Filter>& filter = {});

/// Takes away velocity, spin and torque; without `allowMove` it also pins the body where it is.
void stopBody(physics::Body& body, bool allowMove = true);

/// Remembers the body's pose as its `StartPose`.
void setupStartPos(physics::Body& body);

/// Puts the body back to its `StartPose`, if it has one. Its velocities stay.
void resetStartPos(physics::Body& body);

void clearUserData(physics::Body& body);

/// Clears user data and tags, then takes the body out of its compound or its space.
void disposeBody(physics::Body& body);

} // namespace TorsaUtil
} // namespace vrombo
