#pragma once

#include "engine/render/Surface.h"

namespace vrombo {

/// A surface's copies on the GPU. One of half the size is all that the camera's zoom needs and all that the padding of
/// an atlas allows; choosing it per draw call is cheaper than a mipmap, which is chosen per pixel.
class Surface::Upload {
public:
    /// Makes room for a picture, to be filled by `write`. `context` expires with the GL context.
    Upload(std::weak_ptr<const bool> context, PixelSize size, unsigned format);
    Upload(const Upload&) = delete;
    Upload& operator=(const Upload&) = delete;
    ~Upload();

    /// A `StripSink`.
    void write(Bitmap& strip, int top);

    bool lost() const { return context_.expired(); }
    /// Whether nothing shows through any of its pixels.
    bool opaque() const { return opaque_; }
    void bind(bool halfSize) const;

private:
    std::weak_ptr<const bool> context_;
    unsigned format_;
    unsigned full_;
    unsigned half_; ///< 0 for a picture too thin to be halved
    bool opaque_ = true;
};

} // namespace vrombo
