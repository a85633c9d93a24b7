/*
 * Checks convex decomposition on fixed and random outlines, and its refusal of outlines that
 * enclose no usable shape.
 */
#include "base/Polygon.h"

#include "base/Error.h"
#include "base/Math.h"
#include "base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vrombo {
namespace {

void expectExactCover(const Polygon& outline) {
    double area = 0;
    for (const Polygon& piece : decomposeConvex(outline)) {
        EXPECT_TRUE(isConvex(piece));
        EXPECT_TRUE(containsPoint(outline, centroid(piece)));
        // The signed area is summed on purpose: a piece wound the wrong way would subtract and
        // break the total, just as a gap or an overlap would.
        area += signedArea(piece);
    }
    EXPECT_NEAR(area, std::abs(signedArea(outline)), 1e-6);
}

TEST(Polygon, ConvexPiecesCoverTheOutlineEitherWayRound) {
    std::vector<Polygon> outlines = {
        {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}},
        {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 5}, {20, 5}, {20, 0}, {30, 0}, {30, 5}, {30, 10}, {0, 10}, {0, 0}},
    };
    Random random;
    for (int i = 0; i < 200; ++i) {
        Polygon& star = outlines.emplace_back();
        const int points = 5 + random.below(40);
        // The angles rise evenly through one full turn with at least five points, so the star
        // never crosses itself, however ragged its radii are.
        for (int k = 0; k < points; ++k)
            star.push_back(Vec2::polar(2 * PI * k / points, random.uniform(10, 300)));
    }
    EXPECT_EQ(decomposeConvex(outlines[0]).size(), 2U);
    for (Polygon& outline : outlines) {
        expectExactCover(outline);
        // The same corners in reverse order must give the same cover.
        std::ranges::reverse(outline);
        expectExactCover(outline);
    }
}

TEST(Polygon, UnusableOutlinesAreErrorsButNeverHangTheEarClipper) {
    const Polygon outlines[] = {
        {},
        {{0, 0}, {10, 0}, {20, 0}},
        {{0, 0}, {30, 10}, {30, 0}, {0, 20}},
        {{0, 0}, {10, 0}, {NAN, 10}},
        {{0, -10}, {6, 8}, {-10, -3}, {10, -3}, {-6, 8}},
    };
    for (const Polygon& outline : outlines) {
        EXPECT_FALSE(isConvex(outline));
        EXPECT_THROW(decomposeConvex(outline), Error);
        // triangulate() has to return even for crossing, flat or NaN outlines, with no more
        // triangles than there are corners.
        EXPECT_LE(triangulate(outline).size(), outline.size());
    }
}

} // namespace
} // namespace vrombo
