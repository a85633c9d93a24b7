#pragma once

#include "engine/physics/Filter.h"

/// Who meets whom in a race. The collision groups are 0x1 for loose things, 0x10 for terrain, 0x100 for terrain that
/// only the player touches and 0x1000 for the player.
namespace vrombo::Filters {

constexpr physics::Filter NOTHING{.collision = {0, 0}, .sensor = {0, 0}, .fluid = {0, 0}};

constexpr physics::Filter SENSOR{.collision = {0, 0}, .sensor = {0x1, 0x1111}};
constexpr physics::Filter TOGGLE = SENSOR;
constexpr physics::Filter WATER = SENSOR;

/// Rests on terrain and props; the player passes through.
constexpr physics::Filter WITH_EARTH_ONLY{.collision = {0x1, 0x1111}, .sensor = {0, 0}};

constexpr physics::Filter WHEEL{.collision = {0x1000, 0x110}, .sensor = {0x11, 0x1111}};
constexpr physics::Filter BODY_COLLIDER = WHEEL;
constexpr physics::Filter DRIVER_PART{.collision = {0x1000, 0x110}};

constexpr physics::Filter GROUND{.collision = {0x11, 0x1111}, .sensor = {0x1, 0x1111}};
constexpr physics::Filter PLAYER_ONLY{.collision = {0x100, 0x1000}, .sensor = {0x1, 0x1111}};

} // namespace vrombo::Filters
