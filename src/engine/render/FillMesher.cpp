/*
 * Fills an outline with quadrilaterals and, separately, lines its edge with a fringe. A large
 * outline is clipped to the columns of a grid and each column to its rows; what is left in a cell
 * is sliced into upright strips at the x of every corner, and within a strip the edges, sorted by
 * height, pair up into trapezoids. The steps hand on their work through the member buffers, so
 * `cell_` must be filled before `addCell` runs, and each call of `findCrossings` overwrites the
 * crossings of the strip before.
 */
#include "engine/render/FillMesher.h"

#include <algorithm>

namespace vrombo {
namespace {

/// An outline no larger than this is not worth cutting up.
constexpr double MAX_WHOLE_SIDE = 400; // px
/// Cells are low, so that little is left for the narrow trapezoids under a line of ground.
constexpr Vec2 CELL_SIZE{320, 64};       // px
constexpr double MAX_CELLS_A_SIDE = 512; // beyond this the cells grow

/// Evenly spaced cuts across one axis, in step with the texture: a cell that stays within one copy of it is much faster
/// to draw in software.
class Cuts {
public:
    Cuts(double from, double to, double tileStart, double tileSize, double cellSize) {
        const double wanted = std::max(cellSize, (to - from) / MAX_CELLS_A_SIDE);
        // A large tile is divided into whole cells and small tiles are gathered into one. For a
        // wanted 320, a tile of 512 gives 512 / 2 = 256, and a tile of 100 gives 100 * 3 = 300.
        step_ = tileSize > wanted ? tileSize / std::ceil(tileSize / wanted) : tileSize * std::floor(wanted / tileSize);
        // Rounded down to a cut at or before `from`, so that no part of the span is missed: with
        // cuts every 256 from 0, a span from 300 to 1000 starts at 256 and takes 3 cells.
        first_ = tileStart + std::floor((from - tileStart) / step_) * step_;
        count_ = static_cast<int>(std::ceil((to - first_) / step_));
    }

    int cellCount() const { return count_; }
    // `cellCount()` itself is a valid index: the far side of the last cell.
    double operator[](int index) const { return first_ + index * step_; }

private:
    double step_;
    double first_;
    int count_;
};

Vec2 uvOf(Vec2 point, const Rect& tile) {
    return {(point.x - tile.x) / tile.width, (point.y - tile.y) / tile.height};
}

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
        // A corner exactly on the line has depth 0. It is kept above and makes no cut here, so it
        // does not appear twice. Depths of 30 and -10 cut the edge at 30 / 40 of its length.
        if (fromDepth * toDepth < 0) {
            Vec2 cut = lerp(from, to, fromDepth / (fromDepth - toDepth));
            cut.*axis = limit; // exactly, or neighbouring cells would leave cracks
            result.push_back(cut);
        }
    }
}

} // namespace

void FillMesher::addInside(Mesh& mesh, PolygonView outline, const Rect& tile) {
    const Rect bounds = Rect::around(outline);
    if (std::max(bounds.width, bounds.height) <= MAX_WHOLE_SIDE) {
        cell_.assign(outline.begin(), outline.end());
        addCell(mesh, tile);
        return;
    }

    const Cuts columns(bounds.x, bounds.right(), tile.x, tile.width, CELL_SIZE.x);
    const Cuts rows(bounds.y, bounds.bottom(), tile.y, tile.height, CELL_SIZE.y);
    for (int column = 0; column < columns.cellCount(); ++column) {
        clip(outline, &Vec2::x, columns[column], columns[column + 1], column_);
        for (int row = 0; row < rows.cellCount(); ++row) {
            clip(column_, &Vec2::y, rows[row], rows[row + 1], cell_);
            addCell(mesh, tile);
        }
    }
}

void FillMesher::addFringe(Mesh& mesh, PolygonView outline, const Rect& tile) {
    const double outward = signedArea(outline) > 0 ? -1 : 1;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        // A repeated point gives no direction to take a normal from.
        if (from == to)
            continue;
        const Vec2 normal = (to - from).normalized().perpendicular() * outward;
        mesh.add({{{from, {}, uvOf(from, tile)},
                   {to, {}, uvOf(to, tile)},
                   {to, normal, uvOf(to, tile), false},
                   {from, normal, uvOf(from, tile), false}}});
    }
}

// Goes through `halfClipped_` because each half-plane step empties its result before it reads the
// outline. For the same reason `result` must be a different polygon from both.
void FillMesher::clip(PolygonView outline, double Vec2::*axis, double low, double high, Polygon& result) {
    clipToHalfPlane(outline, axis, low, 1, halfClipped_);
    clipToHalfPlane(halfClipped_, axis, high, -1, result);
}

void FillMesher::addCell(Mesh& mesh, const Rect& tile) {
    stops_.clear();
    for (const Vec2 point : cell_)
        stops_.push_back(point.x);
    std::ranges::sort(stops_);
    // Two equal stops would make a strip without width, where an upright edge divides zero by zero
    // in `heightAt`.
    stops_.erase(std::unique(stops_.begin(), stops_.end()), stops_.end());

    const Vec2 middle = uvOf(Rect::around(cell_).center(), tile);
    // The whole copies to take off, which keeps texture coordinates small far along a level: with
    // the middle at 7.4, a corner at 7.25 becomes 0.25.
    const Vec2 copy{std::floor(middle.x), std::floor(middle.y)};
    const auto vertex = [&](double x, double y) { return MeshVertex{Vec2{x, y}, {}, uvOf({x, y}, tile) - copy}; };
    for (std::size_t stop = 1; stop < stops_.size(); ++stop) {
        const double left = stops_[stop - 1];
        const double right = stops_[stop];
        findCrossings(left, right);
        // The even-odd rule: between crossings 0 and 1 is inside, between 1 and 2 outside, between
        // 2 and 3 inside again.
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
        // Every corner is a stop, so no edge ends within a strip: it spans the strip or is left
        // out. An upright edge always fails this test, as `left` is less than `right`, so the
        // division below never meets a zero.
        if (from.x > left || to.x < right)
            continue;
        const auto heightAt = [&](double x) { return std::lerp(from.y, to.y, (x - from.x) / (to.x - from.x)); };
        crossings_.push_back({heightAt(left), heightAt(right)});
    }
    // Edges that meet at one side of the strip are equally high there, so the order goes by the
    // sum of both sides, which is twice the height in the middle.
    std::ranges::sort(crossings_, {}, [](Crossing crossing) { return crossing.left + crossing.right; });
}

} // namespace vrombo
