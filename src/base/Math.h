/*
 * Converts angles both ways, with PI radians equal to 180 degrees.
 */
#pragma once

namespace vrombo {

inline constexpr double PI = 3.14159265358979323846;

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / PI;
}

} // namespace vrombo
