/*
 * Draws shadows and glows from a bitmap's opacity. The alpha channel is blurred and shifted into a
 * mask, which is then tinted and laid behind the picture or mixed into it. Filters run in order on
 * the same bitmap, so a later one also sees what an earlier one drew, and filteredBounds grows its
 * area in the same way.
 */
#include "engine/text/Filter.h"

#include "base/Math.h"

namespace vrombo {
namespace {

/// Opacities from 0 to 1, row by row.
struct Mask {
    int width;
    int height;
    std::vector<float> values;
};

Vec2 offsetOf(const Filter& filter) {
    return Vec2::polar(toRadians(filter.angle), filter.distance);
}

/// Gives each value the mean of a window `size` wide that is centred `shift` before it, and swaps rows with columns,
/// so that a second call does the other direction. Both lengths may be fractions of a pixel.
Mask blurRowsAndTranspose(const Mask& mask, double size, double shift) {
    // A window of one pixel returns the value itself, so a size of 0 means no blur and no division
    // by zero.
    const double window = std::max(size, 1.0);
    Mask result{mask.height, mask.width, std::vector<float>(mask.values.size())};
    // One entry more than the running sums need, so that sums[whole + 1] exists at the right edge.
    std::vector<double> sums(mask.width + 2);
    const auto sumUpTo = [&](double x) {
        const double at = std::clamp<double>(x, 0, mask.width);
        const auto whole = static_cast<std::size_t>(at);
        return sums[whole] + (sums[whole + 1] - sums[whole]) * (at - static_cast<double>(whole));
    };
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x)
            sums[x + 1] = sums[x] + mask.values[static_cast<std::size_t>(y) * mask.width + x];
        for (int x = 0; x < mask.width; ++x) {
            // The mean is a difference of two running sums, so its cost does not depend on the
            // window. For the row 0, 1, 0 with size 2 and no shift the sums are 0, 0, 1, 1 and the
            // result is 0.25, 0.5, 0.25. Beyond the edges everything counts as clear.
            const double center = x + 0.5 - shift;
            result.values[static_cast<std::size_t>(x) * mask.height + y] =
                static_cast<float>((sumUpTo(center + window / 2) - sumUpTo(center - window / 2)) / window);
        }
    }
    return result;
}

Mask blurredSilhouette(const Bitmap& bitmap, const Filter& filter, double scale) {
    Mask mask{bitmap.width(), bitmap.height(), {}};
    mask.values.reserve(bitmap.pixels().size());
    for (const Pixel pixel : bitmap.pixels())
        mask.values.push_back(pixel.a / 255.0F);
    const Vec2 offset = offsetOf(filter) * scale;
    return blurRowsAndTranspose(blurRowsAndTranspose(mask, filter.blurX * scale, offset.x), filter.blurY * scale,
                                offset.y);
}

void applyFilter(Bitmap& bitmap, const Filter& filter, double scale) {
    const Mask mask = blurredSilhouette(bitmap, filter, scale);
    const bool inner = filter.side == FilterSide::Inner;
    for (std::size_t i = 0; i < mask.values.size(); ++i) {
        Pixel& pixel = bitmap.pixels()[i];
        // Strength is capped before alpha applies: a mask value of 0.25 at strength 4 already
        // gives the full alpha. An inner filter uses the inverted mask, so it is strongest near
        // the edges.
        const double amount =
            std::min(1.0, (inner ? 1 - mask.values[i] : mask.values[i]) * filter.strength) * filter.alpha;
        // Nothing shows behind an opaque pixel, and an inner filter has nothing to tint in a clear
        // one.
        if (amount <= 0 || pixel.a == (inner ? 0 : 255))
            continue;
        if (inner) {
            // The ink gets the pixel's own opacity and the mix leaves alpha alone, so the
            // silhouette stays as it was.
            const Pixel ink = Pixel::of(filter.color, pixel.a / 255.0);
            const auto mix = [amount](int from, int to) {
                return static_cast<std::uint8_t>(std::lround(from + (to - from) * amount));
            };
            pixel = {mix(pixel.r, ink.r), mix(pixel.g, ink.g), mix(pixel.b, ink.b), pixel.a};
        } else {
            pixel = over(pixel, Pixel::of(filter.color, amount));
        }
    }
}

} // namespace

Rect filteredBounds(const Rect& area, std::span<const Filter> filters) {
    Rect bounds = area;
    for (const Filter& filter : filters) {
        if (filter.side == FilterSide::Inner || bounds.empty())
            continue;
        // Half the blur reaches out on each side: a 10 by 10 area at the origin with a blur of 4
        // and no distance becomes 14 by 14 from (-2, -2).
        const Vec2 corner = Vec2{bounds.x, bounds.y} + offsetOf(filter) - Vec2{filter.blurX, filter.blurY} / 2;
        bounds = bounds.united({corner.x, corner.y, bounds.width + filter.blurX, bounds.height + filter.blurY});
    }
    return bounds;
}

void applyFilters(Bitmap& bitmap, std::span<const Filter> filters, double scale) {
    for (const Filter& filter : filters)
        applyFilter(bitmap, filter, scale);
}

} // namespace vrombo
