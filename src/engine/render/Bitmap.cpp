/*
 * Does the arithmetic on pixels whose colours are premultiplied by alpha: making one from a
 * colour, laying one over another, cutting and halving pictures. As the colour channels already
 * carry their weight, blending and averaging treat all four channels alike.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vrombo {
namespace {

/// Two channels at a time, with a spare byte above each for its sum: every texel that is loaded comes through here.
Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr std::uint32_t CHANNELS = 0x00FF00FF;
    constexpr std::uint32_t ROUNDING = 0x00020002;
    const auto meanAt = [&](int shift) {
        const auto channels = [shift](Pixel pixel) { return std::bit_cast<std::uint32_t>(pixel) >> shift & CHANNELS; };
        // Four bytes and the rounding come to at most 1022, which fits a 16-bit lane. The mask
        // after the division drops the remainder that the upper lane shifts into the lower one.
        return ((channels(a) + channels(b) + channels(c) + channels(d) + ROUNDING) / 4 & CHANNELS) << shift;
    };
    return std::bit_cast<Pixel>(meanAt(0) | meanAt(8));
}

} // namespace

Pixel Pixel::of(Color color, double alpha) {
    // A NaN alpha fails the comparison and counts as 0.
    const double opacity = alpha > 0 ? std::min(alpha, 1.0) : 0;
    const auto channel = [opacity](Color value) {
        return static_cast<std::uint8_t>(std::lround((value & 0xFF) * opacity));
    };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

Pixel over(Pixel top, Pixel bottom) {
    const int through = 255 - top.a;
    const auto mix = [through](int upper, int lower) {
        // With top.a at 128, an upper 100 over a lower 200 gives 100 + (200 * 127 + 127) / 255 =
        // 200. The cap keeps a top whose colour exceeds its alpha from wrapping round.
        return static_cast<std::uint8_t>(std::min(255, upper + (lower * through + 127) / 255));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : size_{std::max(width, 0), std::max(height, 0)},
      pixels_(static_cast<std::size_t>(size_.width) * size_.height, fill) {}

Bitmap Bitmap::cut(int x, int y, int width, int height) const {
    Bitmap result(width, height);
    for (int row = std::max(y, 0); row < std::min(y + height, size_.height); ++row)
        for (int column = std::max(x, 0); column < std::min(x + width, size_.width); ++column)
            result.at(column - x, row - y) = at(column, row);
    return result;
}

Bitmap Bitmap::halved() const {
    // An odd last row or column is left out: 5 by 3 becomes 2 by 1.
    Bitmap result(size_.width / 2, size_.height / 2);
    for (int y = 0; y < result.height(); ++y) {
        const Pixel* upper = &at(0, 2 * y);
        const Pixel* lower = &at(0, 2 * y + 1);
        for (Pixel& pixel : result.pixels().subspan(static_cast<std::size_t>(y) * result.width(), result.width())) {
            pixel = mean(upper[0], upper[1], lower[0], lower[1]);
            upper += 2;
            lower += 2;
        }
    }
    return result;
}

} // namespace vrombo
