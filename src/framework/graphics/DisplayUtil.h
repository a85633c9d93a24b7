#pragma once

#include "base/Math.h"
#include "framework/graphics/Picture.h"

#include <functional>
#include <variant>

namespace vrombo {

/// Makes a new picture of one kind.
using PictureClass = std::function<PicturePtr()>;

/// A picture itself, its class, or the name under which its class was registered.
using PictureSource = std::variant<PicturePtr, PictureClass, std::string>;

/// Measures pictures.
namespace DisplayUtil {

constexpr double radToDeg(double radians) {
    return toDegrees(radians);
}

constexpr double degToRad(double degrees) {
    return toRadians(degrees);
}

/// The heading from the first point to the second, clockwise from straight up: from -pi/2 to 3 pi/2, and 0 from a point
/// to itself.
double getAngle(double x1, double y1, double x2, double y2);
double getDistance(double x1, double y1, double x2, double y2);

/// Grown to whole pixels.
Rect getSafePixelRect(const Rect& rect);
Rect scaleRect(const Rect& rect, double scaleX, double scaleY);

/// The bounds of `object` in the space of `targetCoordinateSpace` (its own, if null), grown to whole pixels and then by
/// all that its filters and those of its descendants draw.
Rect getFullRect(const Picture& object, const Picture* targetCoordinateSpace = nullptr);
Rect generateFullSafeRect(const Picture& object);

void registerClass(std::string name, PictureClass pictureClass);
/// The picture given, or a new one of the class given or named. Null for an unknown name.
PicturePtr constructDisplayObject(const PictureSource& source);

} // namespace DisplayUtil
} // namespace vrombo
