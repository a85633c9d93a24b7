#pragma once

#include "base/Rect.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

namespace vrombo {

class Surface;
class Texture;

using TexturePtr = std::shared_ptr<const Texture>;

/// Where an atlas keeps one of its frames. All lengths are pixels of the atlas picture.
struct AtlasFrame {
    Rect region;        ///< the stored, trimmed pixels
    Vec2 offset;        ///< where they lie in the untrimmed picture
    Vec2 fullSize;      ///< the untrimmed picture; (0, 0) when nothing was trimmed
    double density = 1; ///< how much finer than the rest of the atlas the frame is stored
};

/// A picture ready to be drawn: a whole file or one frame of an atlas. It is immutable and measured in logical pixels,
/// `scale` stored pixels each. Its pixels live as long as any texture or display object uses them.
///
/// A real device decodes and uploads at once and keeps no copy; the headless one reads only the size until it draws.
class Texture {
public:
    /// A PNG or JPEG file, which is read again after a lost context. Throws an error that names the file.
    static TexturePtr fromFile(const std::filesystem::path& path, double scale = 1);

    /// The bytes of a PNG or JPEG file; `name` is for error messages. Throws if they are broken or the picture is huge.
    static TexturePtr fromEncoded(Bytes file, double scale = 1, const std::string& name = "picture");

    static TexturePtr fromBitmap(Bitmap bitmap, double scale = 1);

    /// A frame of this texture, sharing its pixels. Throws if the region is not inside it.
    TexturePtr frame(const AtlasFrame& frame) const;

    /// The logical size, trimmed margins included.
    double width() const { return size_.x; }
    double height() const { return size_.y; }
    Vec2 size() const { return size_; }

    Surface& surface() const { return *surface_; }
    /// The part of the logical picture that has stored pixels.
    const Rect& content() const { return content_; }
    /// Where those pixels lie on the surface, in fractions of its size.
    const Rect& uv() const { return uv_; }
    /// Stored pixels per logical pixel.
    double scale() const { return scale_; }

    /// The whole of `surface`.
    Texture(std::shared_ptr<Surface> surface, double scale);

private:
    std::shared_ptr<Surface> surface_;
    double scale_;
    Vec2 size_;
    Rect content_;
    Rect uv_;
};

} // namespace vrombo
