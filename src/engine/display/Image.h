#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace vrombo {

/// A picture with its top-left corner at the origin, as large as its texture.
class Image : public DisplayObject {
public:
    /// Without a texture the image is empty.
    explicit Image(TexturePtr texture) : texture_(std::move(texture)) {}

    const TexturePtr& texture() const { return texture_; }
    /// The image takes the new texture's size; its pivot and scale stay.
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }

protected:
    void onDispose() override { texture_.reset(); }
    void draw(Painter& painter) override;
    std::optional<Rect> measure(const Transform& space) const override;

private:
    TexturePtr texture_;
};

} // namespace vrombo
