/*
 * Measures, copies and encodes bitmaps. visibleBox finds the part worth keeping, paste sets such a
 * part into a sheet with its edges repeated, and the encoders turn the premultiplied pixels into
 * files: PNG after dividing the alpha out, JPEG by ignoring it.
 */
#include "bake/art/Bitmap.h"

#include "base/Error.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace vrombo::bake {
namespace {

constexpr int JPEG_QUALITY = 92;

std::uint32_t unpremultiply(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    // Half of alpha is added to round to the nearest value: 64 at alpha 128 gives (64 * 255 + 64)
    // / 128 = 128. The limit keeps a channel greater than alpha from spilling into its neighbour.
    const auto channel = [&](int shift) { return std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha); };
    return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

} // namespace

PixelBox Bitmap::visibleBox(int margin) const {
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0) {
        return {0, 0, 1, 1};
    }
    // Columns 5 to 9 of 20 with a margin of 1 give left 4 and width 11 - 4 = 7.
    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    return {left, top, std::min(right + 1 + margin, width) - left, std::min(bottom + 1 + margin, height) - top};
}

void Bitmap::paste(const Bitmap& source, PixelBox part, int x, int y, int extrusion) {
    for (int row = -extrusion; row < part.height + extrusion; ++row) {
        // Outside the part, clamping picks the nearest edge pixel. The part must be at least 1 x
        // 1, and the target needs `extrusion` pixels of room around it, as `at` checks no bounds.
        const int sourceY = part.y + std::clamp(row, 0, part.height - 1);
        for (int column = -extrusion; column < part.width + extrusion; ++column) {
            at(x + column, y + row) = source.at(part.x + std::clamp(column, 0, part.width - 1), sourceY);
        }
    }
}

std::string encodePng(const Bitmap& bitmap) {
    std::vector<std::uint32_t> straight(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, straight.begin(), unpremultiply);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, straight.data(), 0, nullptr)) {
        throw Error("cannot encode a PNG picture: {}", image.message);
    }
    file.resize(size);
    return file;
}

std::string encodeJpeg(const Bitmap& bitmap) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);

    encoder.image_width = bitmap.width;
    encoder.image_height = bitmap.height;
    encoder.input_components = 4;
    encoder.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space, so they come after it; quality and sampling
    // come later still, or they would be overwritten.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, JPEG_QUALITY, TRUE);
    // Colour at full resolution: halving it smears the hard edges of vector art.
    encoder.comp_info[0].h_samp_factor = 1;
    encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, TRUE);
    // libjpeg takes pointers to rows that are not const, so each row of the bitmap is copied here
    // first.
    std::vector<std::uint32_t> line(bitmap.width);
    for (auto row = bitmap.pixels.begin(); row != bitmap.pixels.end(); row += bitmap.width) {
        std::copy_n(row, bitmap.width, line.begin());
        auto* samples = reinterpret_cast<JSAMPROW>(line.data());
        jpeg_write_scanlines(&encoder, &samples, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    // The buffer was allocated by libjpeg and outlives the encoder, so it is freed here, even if
    // copying it throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    return {bytes, bytes + size};
}

} // namespace vrombo::bake
