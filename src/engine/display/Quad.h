#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Bitmap.h"

namespace vrombo {

/// A solid rectangle with its top-left corner at the origin.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color fill = 0xFFFFFF) : color(fill), size_{width, height} {}

    Color color;

protected:
    void draw(Painter& painter) override;
    std::optional<Rect> measure(const Transform& space) const override;

private:
    Vec2 size_;
};

} // namespace vrombo
