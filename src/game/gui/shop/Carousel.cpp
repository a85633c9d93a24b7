#include "game/gui/shop/Carousel.h"

#include <algorithm>
#include <cmath>

namespace vrombo::carousel {
namespace {

constexpr double STEP = TOTAL_ANGLE / (POSITIONS - 1); // rad
/// The neighbours of the front bike stand a whole step away, and must not flicker at the edge of the view.
constexpr double VIEW_MARGIN = 0.02; // rad
constexpr double DRAG_RATE = 0.005;  // rad/px
constexpr double BIKE_DX = 196;      // px
constexpr double BIKE_DY = -32;      // px

} // namespace

int bikeAt(int position) {
    return LIST.at(static_cast<std::size_t>(position - 1));
}

int positionOf(int bike) {
    const auto found = std::ranges::find(LIST, bike);
    return found == LIST.end() ? 1 : static_cast<int>(found - LIST.begin()) + 1;
}

double angleOf(int position) {
    return (position - 1) * STEP;
}

int nearestPosition(double angle) {
    return static_cast<int>(std::lround(angle / STEP)) + 1;
}

double dragged(double angle, double dx) {
    return std::clamp(angle - DRAG_RATE * dx, 0.0, TOTAL_ANGLE);
}

std::optional<Place> place(int position, double angle) {
    const double turn = angleOf(position) - angle;
    if (std::abs(turn) > STEP + VIEW_MARGIN)
        return std::nullopt;
    return Place{{std::sin(turn) * BIKE_DX, std::abs(std::sin(turn)) * BIKE_DY}, 0.5 * std::cos(turn) + 0.5};
}

} // namespace vrombo::carousel
