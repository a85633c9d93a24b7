#include "engine/render/FillMesher.h"

#include <algorithm>

namespace vrombo {
namespace {

constexpr double CELL_SIZE = 192;        // px
constexpr double MAX_CELLS_A_SIDE = 512; // beyond this the cells grow

/// The part of `outline` on one side of a line: at or above `limit` on `axis` for a `side` of 1, at or below for -1.
void clipToHalfPlane(PolygonView outline, double Vec2::*axis, double limit, double side, Polygon& result) {
    result.clear();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        const double fromDepth = (from.*axis - limit) * side;
        const double toDepth = (to.*axis - limit) * side;
        if (fromDepth >= 0)
            result.push_back(from);
        if (fromDepth * toDepth < 0) {
            Vec2 cut = lerp(from, to, fromDepth / (fromDepth - toDepth));
            cut.*axis = limit; // exactly, or neighbouring cells would leave cracks
            result.push_back(cut);
        }
    }
}

} // namespace

void FillMesher::addInside(Mesh& mesh, PolygonView outline, const Transform& toUv) {
    const Rect bounds = Rect::around(outline);
    const double size = std::max(CELL_SIZE, std::max(bounds.width, bounds.height) / MAX_CELLS_A_SIDE);
    for (int column = 0; column * size < bounds.width; ++column) {
        clip(outline, &Vec2::x, bounds.x + column * size, bounds.x + (column + 1) * size, column_);
        for (int row = 0; row * size < bounds.height; ++row) {
            clip(column_, &Vec2::y, bounds.y + row * size, bounds.y + (row + 1) * size, cell_);
            addCell(mesh, toUv);
        }
    }
}

void FillMesher::addFringe(Mesh& mesh, PolygonView outline, const Transform& toUv) {
    const double outward = signedArea(outline) > 0 ? -1 : 1;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        if (from == to)
            continue;
        const Vec2 normal = (to - from).normalized().perpendicular() * outward;
        mesh.add({{{from, {}, toUv.apply(from)},
                   {to, {}, toUv.apply(to)},
                   {to, normal, toUv.apply(to), false},
                   {from, normal, toUv.apply(from), false}}});
    }
}

void FillMesher::clip(PolygonView outline, double Vec2::*axis, double low, double high, Polygon& result) {
    clipToHalfPlane(outline, axis, low, 1, halfClipped_);
    clipToHalfPlane(halfClipped_, axis, high, -1, result);
}

void FillMesher::addCell(Mesh& mesh, const Transform& toUv) {
    stops_.clear();
    for (const Vec2 point : cell_)
        stops_.push_back(point.x);
    std::ranges::sort(stops_);
    stops_.erase(std::unique(stops_.begin(), stops_.end()), stops_.end());

    const auto vertex = [&](double x, double y) { return MeshVertex{{x, y}, {}, toUv.apply(Vec2{x, y})}; };
    for (std::size_t stop = 1; stop < stops_.size(); ++stop) {
        const double left = stops_[stop - 1];
        const double right = stops_[stop];
        findCrossings(left, right);
        for (std::size_t i = 1; i < crossings_.size(); i += 2) {
            const Crossing top = crossings_[i - 1];
            const Crossing bottom = crossings_[i];
            if (bottom.left > top.left || bottom.right > top.right)
                mesh.add({vertex(left, top.left), vertex(right, top.right), vertex(right, bottom.right),
                          vertex(left, bottom.left)});
        }
    }
}

void FillMesher::findCrossings(double left, double right) {
    crossings_.clear();
    for (std::size_t i = 0; i < cell_.size(); ++i) {
        Vec2 from = cell_[i];
        Vec2 to = cell_[(i + 1) % cell_.size()];
        if (from.x > to.x)
            std::swap(from, to);
        if (from.x > left || to.x < right)
            continue;
        const auto heightAt = [&](double x) { return std::lerp(from.y, to.y, (x - from.x) / (to.x - from.x)); };
        crossings_.push_back({heightAt(left), heightAt(right)});
    }
    std::ranges::sort(crossings_, {}, [](Crossing crossing) { return crossing.left + crossing.right; });
}

} // namespace vrombo
