/*
 * Makes textures from files, encoded bytes or bitmaps. Each source gives a surface its size at
 * once and a function that supplies the pixels when asked. frame() makes further textures that
 * share the surface and differ only in size, content, uv and scale.
 */
#include "engine/display/Texture.h"

#include "base/Error.h"
#include "base/Files.h"
#include "engine/app/Device.h"
#include "engine/render/Surface.h"

namespace vrombo {
namespace {

/// Runs `step` on a picture file and puts the file's name in front of any error.
template <class Step, class... Arguments>
auto naming(const std::string& name, Step step, ByteView file, const Arguments&... arguments) {
    try {
        return step(file, arguments...);
    } catch (const Error& error) {
        throw Error("{}: {}", name, error.what());
    }
}

TexturePtr preloaded(std::shared_ptr<Surface> surface, double scale) {
    // Without a device the surface is only wrapped, and its pixels are not asked for here.
    if (hasDevice())
        device().preload(*surface);
    return std::make_shared<Texture>(std::move(surface), scale);
}

} // namespace

// `surface_` is declared first and so is set first; the size must be read through it, because the
// parameter has been moved from by then.
Texture::Texture(std::shared_ptr<Surface> surface, double scale)
    : surface_(std::move(surface)),
      scale_(scale), size_{surface_->size().width / scale, surface_->size().height / scale},
      content_{0, 0, size_.x, size_.y}, uv_{0, 0, 1, 1} {}

TexturePtr Texture::fromFile(const std::filesystem::path& path, double scale) {
    const PixelSize size = naming(path.string(), measurePicture, readFile(path));
    // The function captures the path and not the bytes, so the file must stay readable for as long
    // as the surface may decode it.
    auto decode = [path](const StripSink& sink) { naming(path.string(), decodePicture, readFile(path), sink); };
    return preloaded(std::make_shared<Surface>(size, std::move(decode)), scale);
}

TexturePtr Texture::fromEncoded(Bytes file, double scale, const std::string& name) {
    // Measured before the bytes move into the function below, which then owns them.
    const PixelSize size = naming(name, measurePicture, file);
    auto decode = [file = std::move(file), name](const StripSink& sink) { naming(name, decodePicture, file, sink); };
    return preloaded(std::make_shared<Surface>(size, std::move(decode)), scale);
}

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale) {
    if (bitmap.empty())
        throw Error("a texture cannot be made of an empty bitmap");
    // The size is taken before the bitmap is moved away. The function returns a copy, so it can be
    // called more than once.
    const PixelSize size = bitmap.size();
    return preloaded(std::make_shared<Surface>(size, [bitmap = std::move(bitmap)] { return bitmap; }), scale);
}

TexturePtr Texture::frame(const AtlasFrame& frame) const {
    // The limits are those of the whole surface, so a region is counted from the picture's corner
    // even if this texture is itself a frame.
    const auto [width, height] = surface_->size();
    const Rect& region = frame.region;
    // Asked this way round so that a frame with NaN in it fails too.
    // NOLINTNEXTLINE(readability-simplify-boolean-expr)
    if (!(region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 && region.right() <= width &&
          region.bottom() <= height))
        throw Error("a frame of {} x {} at {}, {} is not inside its picture of {} x {}", region.width, region.height,
                    region.x, region.y, width, height);
    if (!(frame.density > 0))
        throw Error("a frame's density must be above 0");

    // With a scale of 2 and a density of 1.5, three stored pixels make one logical pixel. A region
    // 90 wide then has content 30 wide, and a full width of 120 gives a texture 40 wide.
    const double scale = scale_ * frame.density;
    auto result = std::make_shared<Texture>(surface_, scale);
    result->size_ = (frame.fullSize == Vec2{} ? Vec2{region.width, region.height} : frame.fullSize) / scale;
    result->content_ = {frame.offset.x / scale, frame.offset.y / scale, region.width / scale, region.height / scale};
    // Fractions of the surface, which the scale does not affect: x = 256 in a picture 1024 wide is
    // 0.25.
    result->uv_ = {region.x / width, region.y / height, region.width / width, region.height / height};
    return result;
}

} // namespace vrombo
