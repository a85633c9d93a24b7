/*
 * Fills polygons on the CPU with smoothed edges. Outlines are stored in the picture's own space
 * and mapped to the bitmap's at each call, so one picture can be drawn in many poses. Painting
 * goes fill by fill and row by row: scan lines give the crossings, pairs of crossings give the
 * coverage of each pixel, and the coverage scales the fill's alpha.
 */
#include "framework/graphics/VectorPicture.h"

namespace vrombo {
namespace {

/// Coverage is exact along a scan line, and a row of pixels has this many of them.
constexpr int SCANS_PER_ROW = 8;

// Works on its own copy, so the stored outline stays as it was.
Polygon mapped(Polygon outline, const Transform& space) {
    for (Vec2& point : outline)
        point = space.apply(point);
    return outline;
}

/// Where the outline crosses the level line at `y`, from left to right.
std::vector<double> crossings(PolygonView outline, double y) {
    std::vector<double> result;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        // An end exactly on the line counts as above it, so a corner shared by two edges is not
        // counted twice. Level edges never pass, which keeps the division from zero. As the
        // outline is closed, the number of crossings is even.
        if ((from.y <= y) != (to.y <= y))
            result.push_back(std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
    }
    std::ranges::sort(result);
    return result;
}

/// How much of each pixel of a row the outline covers, by the even-odd rule.
std::vector<double> coverage(PolygonView outline, int row, int width) {
    std::vector<double> covered(width);
    for (int scan = 0; scan < SCANS_PER_ROW; ++scan) {
        // Lines run through the middle of each eighth: for row 5 from 5.0625 to 5.9375.
        const std::vector<double> stops = crossings(outline, row + (scan + 0.5) / SCANS_PER_ROW);
        // Stops are taken in pairs, 0 to 1 and 2 to 3; the gap between 1 and 2 is outside, which
        // makes holes.
        for (std::size_t i = 1; i < stops.size(); i += 2) {
            const double left = std::clamp<double>(stops[i - 1], 0, width);
            const double right = std::clamp<double>(stops[i], 0, width);
            // A span from 2.25 to 4.5 adds 0.75, 1 and 0.5 eighths to pixels 2, 3 and 4. The
            // clamps above keep `x` inside the row.
            for (int x = static_cast<int>(left); x < right; ++x)
                covered[x] += (std::min(x + 1.0, right) - std::max<double>(x, left)) / SCANS_PER_ROW;
        }
    }
    return covered;
}

} // namespace

void VectorPicture::fill(Polygon outline, Color color, double alpha) {
    fills_.push_back({std::move(outline), color, alpha});
}

void VectorPicture::fillRect(const Rect& rect, Color color, double alpha) {
    fill({{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}}, color,
         alpha);
}

Rect VectorPicture::bounds(const Transform& space) const {
    // Points are mapped before they are boxed, so a turned outline gets a box around its real
    // corners.
    Rect all;
    for (const Fill& each : fills_)
        all = all.united(Rect::around(mapped(each.outline, space)));
    return all;
}

void VectorPicture::paint(Bitmap& target, const Transform& space) const {
    for (const Fill& each : fills_) {
        const Polygon outline = mapped(each.outline, space);
        const Rect box = Rect::around(outline);
        const double bottom = std::min<double>(box.bottom(), target.height());
        // Only rows that the box and the bitmap share are visited. An outline wholly above or
        // below the bitmap gives none.
        for (int row = static_cast<int>(std::clamp<double>(box.y, 0, target.height())); row < bottom; ++row) {
            const std::vector<double> covered = coverage(outline, row, target.width());
            for (int column = 0; column < target.width(); ++column)
                target.at(column, row) =
                    over(Pixel::of(each.color, each.alpha * covered[column]), target.at(column, row));
        }
    }
}

} // namespace vrombo
