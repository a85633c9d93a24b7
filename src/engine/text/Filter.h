#pragma once

#include "base/Rect.h"
#include "engine/render/Bitmap.h"

namespace vrombo {

enum class FilterSide { Outer, Inner };

/// A blurred, coloured copy of a picture's silhouette, laid behind the picture or cut into it. Lengths are logical
/// pixels. A large `strength` turns a glow into an outline half the blur wide.
struct Filter {
    double distance = 0;
    double angle = 0; ///< degrees, clockwise from +x
    Color color = 0;
    double alpha = 1;
    double blurX = 0;
    double blurY = 0;
    double strength = 1;
    FilterSide side = FilterSide::Outer;

    static constexpr Filter dropShadow(double distance, double angle, Color color, double alpha, double blurX,
                                       double blurY, double strength, FilterSide side = FilterSide::Outer) {
        return {distance, angle, color, alpha, blurX, blurY, strength, side};
    }

    static constexpr Filter glow(Color color, double alpha, double blurX, double blurY, double strength,
                                 FilterSide side = FilterSide::Outer) {
        return {0, 0, color, alpha, blurX, blurY, strength, side};
    }

    bool operator==(const Filter&) const = default;
};

/// `area` with all that `filters` draw around a picture that fills it.
Rect filteredBounds(const Rect& area, std::span<const Filter> filters);

/// Applies `filters` in order to a bitmap of `scale` pixels per logical pixel. The bitmap does not grow.
void applyFilters(Bitmap& bitmap, std::span<const Filter> filters, double scale = 1);

} // namespace vrombo
