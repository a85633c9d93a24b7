#pragma once

#include "base/Polygon.h"
#include "framework/graphics/Picture.h"

namespace vrombo {

/// Filled outlines with smooth edges, the later ones on top.
class VectorPicture : public Picture {
public:
    void fill(Polygon outline, Color color, double alpha = 1);
    void fillRect(const Rect& rect, Color color, double alpha = 1);

    Rect bounds(const Transform& space) const override;

protected:
    void paint(Bitmap& target, const Transform& space) const override;

private:
    struct Fill {
        Polygon outline;
        Color color;
        double alpha;
    };

    std::vector<Fill> fills_;
};

} // namespace vrombo
