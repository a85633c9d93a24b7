/*
 * Draws the source pictures of the races and measures their pixels, without baking anything. It
 * looks for seams in repeating pictures, gaps under the near background row, decorations cut at
 * their edges, and props that do not match their bodies. The pictures are found by the beginning
 * of their file names in the numbered sets and `un`, so a new file with a known prefix is tested
 * without a change here.
 */
#include "bake/art/Picture.h"
#include "base/Files.h"
#include "base/Json.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vrombo::bake {
namespace {

constexpr int STAGE_HEIGHT = 480;   // px
constexpr int BACKGROUND_SCALE = 2; // the game draws the backdrop and the rows at twice their size

Path art(const Path& name) {
    return sourceDir() / "content/art" / name;
}

/// The pictures of the race sets whose names begin with one of `prefixes`.
std::vector<Path> racePictures(std::initializer_list<std::string_view> prefixes) {
    std::vector<Path> found;
    for (const char* set : {"un", "0", "1", "2", "3", "4", "5"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(art(set))) {
            const std::string name = entry.path().filename();
            if (std::ranges::any_of(prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); })) {
                found.push_back(entry.path());
            }
        }
    }
    // Without this check, a prefix that matches nothing would leave the calling loop empty and its
    // test would pass.
    EXPECT_FALSE(found.empty());
    return found;
}

// The highest byte of a pixel holds its opacity, from 0 to 255.
int alpha(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 24);
}

// Adds up the differences of all four bytes, opacity included, so the result runs from 0 to 1020.
int difference(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        sum += std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255));
    }
    return sum;
}

// Rows become columns, so hasSeam, which only compares neighbouring columns, can also judge the
// step from the bottom edge to the top.
Bitmap transposed(const Bitmap& bitmap) {
    Bitmap turned(bitmap.height, bitmap.width);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            turned.at(y, x) = bitmap.at(x, y);
        }
    }
    return turned;
}

/// A seam is a step from the last column to the first that is clearly harder than any step inside the picture.
bool hasSeam(const Bitmap& bitmap) {
    std::vector<int> steps(bitmap.width);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Each entry sums, over all rows, the step from column x to the next. The remainder
            // makes the last entry the step back to column 0.
            steps[x] += difference(bitmap.at(x, y), bitmap.at((x + 1) % bitmap.width, y));
        }
    }
    // If the hardest step inside sums to 1000, a wrap of 1250 still passes and 1251 is a seam. The
    // last entry is kept out of the maximum because it is the one being judged.
    return steps.back() > 1.25 * *std::max_element(steps.begin(), steps.end() - 1);
}

TEST(RaceArt, WhatRepeatsHasNoSeam) {
    JobFiles files;
    for (const Path& source : racePictures({"line", "pillar", "tile", "Bg1", "Bg2"})) {
        Picture picture(files, source);
        const Bitmap bitmap = picture.draw(2);
        EXPECT_FALSE(hasSeam(bitmap)) << source;
        if (picture.name().starts_with("tile")) {
            EXPECT_FALSE(hasSeam(transposed(bitmap))) << source << ", from bottom to top";
        }
    }
}

TEST(RaceArt, TheNearRowHidesTheFarRowsLowerEdgeAndReachesTheBottomOfTheStage) {
    JobFiles files;
    for (const Path& source : racePictures({"Bg2"})) {
        Picture nearRow(files, source);
        const ViewBox nearBox = nearRow.viewBox();
        const ViewBox farBox = Picture(files, source.parent_path() / "Bg1.svg").viewBox();
        EXPECT_GE((nearBox.y + nearBox.height) * BACKGROUND_SCALE, STAGE_HEIGHT) << source;

        const Bitmap bitmap = nearRow.draw(1);
        // The row of the near picture at which the far one ends. If the far box ends at 200 and
        // the near box begins at 120, this is row 80, and every pixel from there down must be
        // nearly opaque.
        const int edge = static_cast<int>(farBox.y + farBox.height - nearBox.y);
        ASSERT_GE(edge, 0) << source;
        // The limit keeps the start inside the pixels when the far row ends below the near
        // picture; nothing is left to count then.
        const auto holes = std::count_if(bitmap.pixels.begin() + std::min(edge, bitmap.height) * bitmap.width,
                                         bitmap.pixels.end(), [](std::uint32_t pixel) { return alpha(pixel) < 250; });
        EXPECT_EQ(holes, 0) << source;
    }
}

TEST(RaceArt, NoDecorationIsCutOffByItsViewBox) {
    JobFiles files;
    for (const Path& source : racePictures({"Dec", "Sign", "helicopter"})) {
        Picture picture(files, source);
        const Bitmap bitmap = picture.draw(2);
        int cutPixels = 0; // the foot is buried, so only the top and the sides count
        for (int x = 0; x < bitmap.width; ++x) {
            // A comparison adds 1 when it holds. The top corners belong to the sides too, so a
            // solid one counts twice towards the 4 that are allowed.
            cutPixels += alpha(bitmap.at(x, 0)) > 200;
        }
        for (int y = 0; y < bitmap.height; ++y) {
            cutPixels += (alpha(bitmap.at(0, y)) > 200) + (alpha(bitmap.at(bitmap.width - 1, y)) > 200);
        }
        EXPECT_LE(cutPixels, 4) << source;
    }
}

TEST(RaceArt, PropsLookAsWideAsTheirBodiesAndStandOnTheirLowerSide) {
    JobFiles files;
    const Value geometry = parseJson(readTextFile(art("un/objects.geom")));
    for (const auto& [name, body] : *geometry.get<Value::Object>()) {
        // With the ending added, the prefix is a whole file name. A body that has no picture fails
        // inside racePictures.
        const std::string file = name + ".svg";
        for (const Path& source : racePictures({file})) {
            Picture picture(files, source);
            const PixelBox seen = picture.draw(1).visibleBox(0);
            // The origin of the view box turns pixel positions into coordinates around the body's
            // centre. A body 60 wide has its sides at -30 and 30, and y grows downwards, so its
            // lower side is at half its height.
            const double left = picture.viewBox().x + seen.x;
            EXPECT_NEAR(left, -*body["w"].number() / 2, 3) << source;
            EXPECT_NEAR(left + seen.width, *body["w"].number() / 2, 3) << source;
            EXPECT_NEAR(picture.viewBox().y + seen.y + seen.height, *body["h"].number() / 2, 2) << source;
        }
    }
}

} // namespace
} // namespace vrombo::bake
