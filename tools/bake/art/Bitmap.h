#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vrombo::bake {

/// A rectangle of whole pixels.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBox&) const = default;
};

/// Rows of premultiplied 0xAARRGGBB pixels, as Cairo draws them.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The box around everything that is not clear, with `margin` pixels more where the bitmap has them.
    /// A bitmap that is all clear gives one pixel.
    PixelBox visibleBox(int margin) const;

    /// Copies `part` of `source` to (x, y) and repeats its edge pixels `extrusion` times on every side.
    void paste(const Bitmap& source, PixelBox part, int x, int y, int extrusion);

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// A PNG file with straight alpha, compressed for the speed of baking rather than for size.
std::string encodePng(const Bitmap& bitmap);

/// A JPEG file; what is clear comes out black.
std::string encodeJpeg(const Bitmap& bitmap);

} // namespace vrombo::bake
