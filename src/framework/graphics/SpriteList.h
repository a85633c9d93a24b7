#pragma once

#include "base/Rect.h"
#include "engine/render/Bitmap.h"
#include "framework/utils/IDisposable.h"

#include <optional>

namespace vrombo {

/// A rendered picture.
struct SpriteData {
    /// Without a rectangle, the bitmap's own is taken.
    explicit SpriteData(std::optional<Bitmap> bitmap = {}, std::optional<Rect> place = {})
        : bitmapData(std::move(bitmap)), rect(!place && bitmapData ? bitmapData->rect() : place) {}

    void dispose() { *this = SpriteData(); }

    std::optional<Bitmap> bitmapData;
    std::optional<Rect> rect; ///< where the bitmap sits in the picture's coordinates
};

/// The rendered frames of an animation.
class SpriteList : public IDisposable {
public:
    /// Gives the new item's index.
    std::size_t add(SpriteData spriteData) {
        items_.push_back(std::move(spriteData));
        return items_.size() - 1;
    }

    const SpriteData& get(std::size_t index) const { return items_.at(index); }
    std::span<const SpriteData> items() const { return items_; }
    std::size_t length() const { return items_.size(); }

    void dispose() override { items_.clear(); }

private:
    std::vector<SpriteData> items_;
};

} // namespace vrombo
