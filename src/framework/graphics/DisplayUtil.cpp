/*
 * Geometry helpers for pictures, and a registry that makes pictures by name. Measuring goes
 * through the picture's own transforms and bounds.
 */
#include "framework/graphics/DisplayUtil.h"

#include <map>

namespace vrombo::DisplayUtil {
namespace {

/// A quarter turn leaves an edge this close to a whole pixel, which must not cost a row of pixels.
constexpr double ROUNDING = 1e-9; // px

// Built on the first call, so classes can be registered even while other statics are being
// initialised.
std::map<std::string, PictureClass>& classes() {
    static std::map<std::string, PictureClass> byName;
    return byName;
}

} // namespace

// Equal points are caught first, since 0 / 0 is not a number. On a level line the division gives
// an infinity, which `atan` takes: from (0, 0) to (1, 0) the result is pi/2. Downward headings add
// pi, so (0, 1) gives pi.
double getAngle(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2)
        return 0;
    return -std::atan((x1 - x2) / (y1 - y2)) + (y2 > y1 ? PI : 0);
}

double getDistance(double x1, double y1, double x2, double y2) {
    return distance({x1, y1}, {x2, y2});
}

// Edges at 2.4 and 9.6 become 2 and 10, while a right edge at 10.0000000001 stays 10 instead of
// costing an eleventh column.
Rect getSafePixelRect(const Rect& rect) {
    return Rect::fromEdges(std::floor(rect.x + ROUNDING), std::floor(rect.y + ROUNDING),
                           std::ceil(rect.right() - ROUNDING), std::ceil(rect.bottom() - ROUNDING));
}

Rect scaleRect(const Rect& rect, double scaleX, double scaleY) {
    return {rect.x * scaleX, rect.y * scaleY, rect.width * scaleX, rect.height * scaleY};
}

Rect getFullRect(const Picture& object, const Picture* targetCoordinateSpace) {
    return object.fullBounds(object.transformTo(targetCoordinateSpace ? *targetCoordinateSpace : object));
}

Rect generateFullSafeRect(const Picture& object) {
    return getSafePixelRect(getFullRect(object));
}

void registerClass(std::string name, PictureClass pictureClass) {
    classes()[std::move(name)] = std::move(pictureClass);
}

// A registered name goes round once more as a class. An empty class gives null too.
PicturePtr constructDisplayObject(const PictureSource& source) {
    if (const auto* picture = std::get_if<PicturePtr>(&source))
        return *picture;
    if (const auto* pictureClass = std::get_if<PictureClass>(&source))
        return *pictureClass ? (*pictureClass)() : nullptr;
    const auto found = classes().find(std::get<std::string>(source));
    return found == classes().end() ? nullptr : constructDisplayObject(found->second);
}

} // namespace vrombo::DisplayUtil
