/*
 * Measures, tests and cuts up outlines by the sign of the turn at a corner. Most of the work is
 * done on rings, which are lists of indices into the outline with repeats removed and the
 * direction made clockwise. To decompose an outline, it is first checked to be simple. A convex
 * one is returned whole, and another is cut into triangles, which are then joined again as long as
 * the result stays convex.
 */
#include "base/Polygon.h"

#include "base/Error.h"
#include "base/Math.h"

#include <algorithm>
#include <map>

namespace vrombo {
namespace {

constexpr double EPSILON = 1e-7; // px or px^2: what is left of zero after rounding

using Ring = std::vector<int>;

/// Positive for a clockwise turn at `b`.
double turnAt(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - b);
}

bool coincide(Vec2 a, Vec2 b) {
    return (a - b).lengthSquared() < EPSILON * EPSILON;
}

/// The outline's indices, clockwise and without repeated points.
Ring clockwiseRing(PolygonView outline) {
    Ring ring;
    for (int i = 0; i < std::ssize(outline); ++i)
        if (ring.empty() || !coincide(outline[ring.back()], outline[i]))
            ring.push_back(i);
    // The last point may repeat the first. One point is kept even if all coincide.
    while (ring.size() > 1 && coincide(outline[ring.back()], outline[ring.front()]))
        ring.pop_back();
    if (signedArea(outline) < 0)
        std::ranges::reverse(ring);
    return ring;
}

/// The corner at `position` of a ring, between its neighbours.
Triangle cornerOf(const Ring& ring, std::size_t position) {
    const std::size_t size = ring.size();
    // Adding `size` first keeps the unsigned index from wrapping: position 0 in a ring of 4 gives
    // 3, 0 and 1.
    return {ring[(position + size - 1) % size], ring[position % size], ring[(position + 1) % size]};
}

double turnAt(PolygonView outline, const Triangle& corner) {
    return turnAt(outline[corner[0]], outline[corner[1]], outline[corner[2]]);
}

Polygon pointsOf(PolygonView outline, const Ring& ring) {
    Polygon points;
    for (const int index : ring)
        points.push_back(outline[index]);
    return points;
}

bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto apart = [](double a1, double a2, double b1, double b2) {
        return std::max(a1, a2) < std::min(b1, b2) || std::max(b1, b2) < std::min(a1, a2);
    };
    // Needed for segments on one line, whose turns are all zero: (0,0)-(1,0) and (2,0)-(3,0) would
    // pass the test below although they lie apart.
    if (apart(a.x, b.x, c.x, d.x) || apart(a.y, b.y, c.y, d.y))
        return false;
    // Each segment must have the other's ends on different sides or on its line, so mere touching
    // counts as meeting.
    return turnAt(a, b, c) * turnAt(a, b, d) <= 0 && turnAt(c, d, a) * turnAt(c, d, b) <= 0;
}

bool isEar(PolygonView outline, const Ring& ring, const Triangle& corner) {
    if (turnAt(outline, corner) <= EPSILON)
        return false;
    const Vec2 a = outline[corner[0]];
    const Vec2 b = outline[corner[1]];
    const Vec2 c = outline[corner[2]];
    // A point inside the corner's triangle or on its border blocks the cut. The corners themselves
    // are left out by position rather than by index, because another index may stand for the same
    // place.
    return std::ranges::none_of(ring, [&](int index) {
        const Vec2 p = outline[index];
        return turnAt(c, a, p) > -EPSILON && turnAt(a, b, p) > -EPSILON && turnAt(b, c, p) > -EPSILON && p != a &&
               p != b && p != c;
    });
}

/// Joins two pieces across their shared edge, which runs `from` - `to` in `first` and the other way in `second`.
/// Gives nothing when the result would not be convex.
Ring joinIfConvex(PolygonView outline, Ring first, Ring second, int from, int to) {
    // `first` now starts at `to` and ends at `from`, and `second` the other way round, so the
    // inner points of `second` fit on the end. Joining 0 1 2 and 1 3 2 across 1 - 2 gives 2 0 1 3.
    std::ranges::rotate(first, std::ranges::find(first, to));
    std::ranges::rotate(second, std::ranges::find(second, from));
    const std::size_t fromPosition = first.size() - 1;
    first.insert(first.end(), second.begin() + 1, second.end() - 1);
    // Only the corners at the two ends of the shared edge have changed, so the others need no
    // test.
    const bool convex =
        turnAt(outline, cornerOf(first, 0)) > -EPSILON && turnAt(outline, cornerOf(first, fromPosition)) > -EPSILON;
    return convex ? first : Ring{};
}

/// Removes every diagonal that is not needed to keep the pieces convex.
std::vector<Ring> mergeTriangles(PolygonView outline, const std::vector<Triangle>& triangles) {
    std::vector<Ring> pieces;
    // Keyed by direction. As all pieces run clockwise, the neighbour across an edge holds it as
    // `to` - `from`.
    std::map<std::pair<int, int>, std::size_t> pieceOfEdge;
    const auto claimEdges = [&](std::size_t piece) {
        const Ring& ring = pieces[piece];
        for (std::size_t i = 0; i < ring.size(); ++i)
            pieceOfEdge[{ring[i], ring[(i + 1) % ring.size()]}] = piece;
    };

    for (const Triangle& triangle : triangles) {
        const std::size_t piece = pieces.size();
        pieces.emplace_back(triangle.begin(), triangle.end());
        // The triangle's remaining edges stay in the piece as it grows, so each can be tried in
        // turn. In a simple outline a piece borders a triangle on one edge at most, so an emptied
        // neighbour is not met again.
        for (std::size_t i = 0; i < 3; ++i) {
            const int from = triangle[i];
            const int to = triangle[(i + 1) % 3];
            const auto neighbour = pieceOfEdge.find({to, from});
            if (neighbour == pieceOfEdge.end())
                continue;
            Ring joined = joinIfConvex(outline, pieces[piece], pieces[neighbour->second], from, to);
            if (!joined.empty()) {
                // Emptied rather than erased, because the map refers to pieces by their index.
                pieces[neighbour->second].clear();
                pieces[piece] = std::move(joined);
            }
        }
        claimEdges(piece);
    }
    std::erase(pieces, Ring{});
    return pieces;
}

} // namespace

double signedArea(PolygonView outline) {
    double twice = 0;
    // A fan of triangles from the first point. Those that lie outside a concave outline count
    // negative and cancel out. Fewer than three points give 0.
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += turnAt(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

Vec2 centroid(PolygonView outline) {
    Vec2 sum;
    for (std::size_t i = 2; i < outline.size(); ++i)
        sum += (outline[0] + outline[i - 1] + outline[i]) * turnAt(outline[0], outline[i - 1], outline[i]);
    // Each sum of corners is three times a triangle's centre and each turn twice its area, hence
    // the 6.
    return sum / (6 * signedArea(outline));
}

bool containsPoint(PolygonView outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Counts the edges crossed by a ray to the right, an odd number meaning inside. Comparing
        // with > at both ends counts a corner at the ray's height once and skips level edges,
        // which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

bool isConvex(PolygonView outline) {
    // Written as a negation so that an area that is NaN is refused too.
    if (!(std::abs(signedArea(outline)) > EPSILON))
        return false;
    const Ring ring = clockwiseRing(outline);
    double turned = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto [a, b, c] = cornerOf(ring, i);
        const double turn = turnAt(outline[a], outline[b], outline[c]);
        if (turn < -EPSILON)
            return false;
        // The angle turned at this corner. Going round once adds up to 2 * PI, and twice to 4 *
        // PI.
        turned += std::abs(std::atan2(turn, dot(outline[b] - outline[a], outline[c] - outline[b])));
    }
    return turned < 2.5 * PI; // a star never turns the other way either, but it goes round twice
}

bool isSimple(PolygonView outline) {
    if (!std::ranges::all_of(outline, &Vec2::isFinite) || !(std::abs(signedArea(outline)) > EPSILON))
        return false;
    const Polygon points = pointsOf(outline, clockwiseRing(outline));
    const std::size_t size = points.size();
    for (std::size_t i = 0; i < size; ++i)
        for (std::size_t k = i + 2; k < (i == 0 ? size - 1 : size); ++k)
            if (segmentsMeet(points[i], points[i + 1], points[k], points[(k + 1) % size]))
                return false;
    return true;
}

std::vector<Triangle> triangulate(PolygonView outline) {
    std::vector<Triangle> triangles;
    Ring ring = clockwiseRing(outline);
    std::size_t position = 0;
    std::size_t misses = 0;
    // Each step removes a corner or counts a miss, so the loop ends. The second round of misses is
    // for dropping flat corners, which yield no triangle.
    while (ring.size() >= 3 && misses < 2 * ring.size()) {
        position %= ring.size();
        const Triangle corner = cornerOf(ring, position);
        const bool ear = isEar(outline, ring, corner);
        // After a whole round without an ear, it is corners without an area that stand in the way.
        if (ear || (misses >= ring.size() && std::abs(turnAt(outline, corner)) <= EPSILON)) {
            if (ear)
                triangles.push_back(corner);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(position));
            misses = 0;
        } else {
            ++misses;
        }
        ++position; // also after a cut: skipping the neighbour gives small triangles rather than one long fan
    }
    return triangles;
}

std::vector<Polygon> decomposeConvex(PolygonView outline) {
    if (!isSimple(outline))
        throw Error("the outline has no area, is not finite or crosses itself");
    if (isConvex(outline))
        return {pointsOf(outline, clockwiseRing(outline))};

    std::vector<Polygon> pieces;
    for (const Ring& ring : mergeTriangles(outline, triangulate(outline)))
        pieces.push_back(pointsOf(outline, ring));
    return pieces;
}

} // namespace vrombo
