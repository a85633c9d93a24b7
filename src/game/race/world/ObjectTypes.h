#pragma once

/// Where the race view shows an object: the values of `GameObject::type`.
namespace vrombo::ObjectTypes {

constexpr int BG = 0;              ///< behind everything, and not moved by the camera
constexpr int LANDSCAPE = 1;       ///< terrain, and decoration behind the bike
constexpr int CAR = 2;             ///< the bike and its rider
constexpr int BULLET = 3;          ///< not shown
constexpr int FRONT = 4;           ///< in front of the bike
constexpr int OBJECT = 5;          ///< props and mechanisms, in one layer with the bike
constexpr int EFFECT = 6;          ///< explosions, in the front layer
constexpr int CAR_PART = 7;        ///< beneath the rest of the front layer
constexpr int LANDSCAPE_BACK = 8;  ///< beneath the rest of the landscape
constexpr int LANDSCAPE_SHAPE = 9; ///< the rearmost layer that the camera moves

} // namespace vrombo::ObjectTypes
