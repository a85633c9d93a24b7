#pragma once

#include "base/Math.h"
#include "base/Vec2.h"

#include <array>
#include <optional>

/// The geometry of the shop's turntable. Positions count from 1; the angle runs from 0 (the first bike at the front)
/// to `TOTAL_ANGLE` (the last).
namespace vrombo::carousel {

/// The bike at each position.
constexpr std::array<int, 9> LIST = {1, 5, 2, 3, 4, 6, 7, 8, 9};
constexpr int POSITIONS = LIST.size();
constexpr double TOTAL_ANGLE = 3.5 * PI;

struct Place {
    Vec2 position;
    double scale = 1;
};

int bikeAt(int position);
/// The position of `bike`; the first for a bike that the shop does not sell.
int positionOf(int bike);

/// The angle that brings `position` to the front.
double angleOf(int position);
int nearestPosition(double angle);
/// The angle after a finger has moved `dx` px to the right.
double dragged(double angle, double dx);

/// Where the bike at `position` stands at `angle`; nothing when it is out of view.
std::optional<Place> place(int position, double angle);

} // namespace vrombo::carousel
