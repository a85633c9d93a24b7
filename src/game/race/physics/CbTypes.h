#pragma once

#include "engine/physics/Filter.h"

/// The tags by which the contact rules know the bodies of a race.
namespace vrombo::CbTypes {

constexpr auto WHEEL = physics::Tags::single(0);
constexpr auto BODY_COLLIDER = physics::Tags::single(1); ///< the bike's frame
constexpr auto DRIVER = physics::Tags::single(2);        ///< the rider's head
constexpr auto DRIVER_PART = physics::Tags::single(3);   ///< the rest of him
constexpr auto GROUND = physics::Tags::single(4);        ///< what the head must not touch
constexpr auto SPIKES = physics::Tags::single(5);
constexpr auto SAW = physics::Tags::single(6);
constexpr auto WATER = physics::Tags::single(7);
constexpr auto GLASS = physics::Tags::single(8);
constexpr auto BOOST = physics::Tags::single(9);
constexpr auto SAFE_POINT = physics::Tags::single(10);
constexpr auto ZONE_FINISH = physics::Tags::single(11);
constexpr auto GEYSER = physics::Tags::single(12);
constexpr auto TOGGLE = physics::Tags::single(13);
constexpr auto TOGGLE_OFF = physics::Tags::single(14); ///< a toggle that also hears the bike leave
constexpr auto BARREL = physics::Tags::single(15);
constexpr auto WOOD = physics::Tags::single(16);

} // namespace vrombo::CbTypes
