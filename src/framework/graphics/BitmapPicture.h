#pragma once

#include "framework/graphics/Picture.h"

namespace vrombo {

/// A bitmap with its top-left corner at the origin, a pixel to a unit, drawn without smoothing.
class BitmapPicture : public Picture {
public:
    explicit BitmapPicture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    Rect bounds(const Transform& space) const override;

protected:
    void paint(Bitmap& target, const Transform& space) const override;

private:
    Bitmap bitmap_;
};

} // namespace vrombo
