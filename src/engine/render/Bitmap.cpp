#include "engine/render/Bitmap.h"

#include <algorithm>

namespace vrombo {

Pixel Pixel::of(Color color, double alpha) {
    const double opacity = alpha > 0 ? std::min(alpha, 1.0) : 0;
    const auto channel = [opacity](Color value) { return static_cast<std::uint8_t>((value & 0xFF) * opacity + 0.5); };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

Pixel over(Pixel top, Pixel bottom) {
    const int through = 255 - top.a;
    const auto mix = [through](int upper, int lower) {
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
    Bitmap result(size_.width / 2, size_.height / 2);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const Pixel* upper = &at(2 * x, 2 * y);
            const Pixel* lower = &at(2 * x, 2 * y + 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum = upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            result.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return result;
}

} // namespace vrombo
