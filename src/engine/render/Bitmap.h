#pragma once

#include "base/Bytes.h"
#include "base/Rect.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace vrombo {

/// A colour written 0xRRGGBB.
using Color = std::uint32_t;

/// One pixel, its colour already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// `color` at an opacity of `alpha`, which is clamped to 0..1.
    static Pixel of(Color color, double alpha = 1);

    bool operator==(const Pixel&) const = default;
};

/// `top` laid over `bottom`.
Pixel over(Pixel top, Pixel bottom);

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A picture in main memory, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    PixelSize size() const { return size_; }
    Rect rect() const { return {0, 0, static_cast<double>(size_.width), static_cast<double>(size_.height)}; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    /// A copy of a rectangle; whatever of it lies outside this bitmap is transparent.
    Bitmap cut(int x, int y, int width, int height) const;

    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;

private:
    PixelSize size_;
    std::vector<Pixel> pixels_;
};

/// Takes a picture a few whole rows at a time, from the top down, so that nobody has to hold all of it. `top` is the
/// strip's first row, and even. The strip's pixels are the sink's to spoil.
using StripSink = std::function<void(Bitmap& strip, int top)>;

/// The longest side of a picture that every device can hold as a texture.
constexpr int MAX_PICTURE_SIDE = 4096; // px

/// The size that a PNG or JPEG file declares, without decoding it. Throws for anything else, for a file that has lost
/// its end and for a picture beyond MAX_PICTURE_SIDE.
PixelSize measurePicture(ByteView file);

/// Decodes a PNG or JPEG file. Throws like `measurePicture`, and for damaged pixel data.
void decodePicture(ByteView file, const StripSink& sink);

void savePng(const Bitmap& bitmap, const std::filesystem::path& path);

} // namespace vrombo
