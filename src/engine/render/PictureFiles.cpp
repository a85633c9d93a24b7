/*
 * Measures and decodes PNG and JPEG pictures held in memory, and writes bitmaps out as PNG. The
 * first bytes decide the format, and the size is read straight from the header, so a picture that
 * is too large or cut short is refused before any pixel is decoded. A JPEG then reaches the sink
 * whole, a PNG strip by strip. Pixels are handed over with their colours multiplied by their
 * alpha, and saving reverses that on a copy.
 */
#include "engine/render/Bitmap.h"

#include "base/Error.h"
#include "engine/render/PngReader.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace vrombo {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PNG_START = "\x89PNG\r\n\x1A\n";
constexpr std::string_view PNG_END = "IEND\xAE\x42\x60\x82";
constexpr std::string_view JPEG_START = "\xFF\xD8";
constexpr std::string_view JPEG_END = "\xFF\xD9";

[[noreturn]] void cutShort() {
    throw Error("the picture is cut short");
}

// Reads up to four bytes, the highest first: 0x01 0x2C gives 300. Each goes through an unsigned
// type, since a negative `char` would set all the higher bits.
std::uint32_t bigEndian(std::string_view file, std::size_t at, std::size_t bytes) {
    if (at + bytes > file.size())
        cutShort();
    std::uint32_t value = 0;
    for (const char byte : file.substr(at, bytes))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

PixelSize checkedSize(std::uint32_t width, std::uint32_t height) {
    // Compared while still unsigned, so that a huge value cannot turn negative in the cast and
    // slip under the limit.
    if (width == 0 || height == 0 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE)
        throw Error("a picture of {} x {} is not within 1 to {} pixels a side", width, height, MAX_PICTURE_SIDE);
    return {static_cast<int>(width), static_cast<int>(height)};
}

PixelSize measurePng(std::string_view file) {
    if (file.rfind(PNG_END) == std::string_view::npos)
        cutShort();
    // The header chunk comes first: 8 bytes of signature, 4 of length and 4 of name put the width
    // at 16 and the height at 20.
    return checkedSize(bigEndian(file, 16, 4), bigEndian(file, 20, 4));
}

/// Of the markers 0xC0 to 0xCF, three start tables; the others start the frame, whose header has the size.
bool startsJpegFrame(std::uint32_t marker) {
    return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

PixelSize measureJpeg(std::string_view file) {
    // Steps from marker to marker. `at` grows on every round and `bigEndian` throws beyond the
    // end, so a damaged file cannot keep this going for ever.
    for (std::size_t at = JPEG_START.size(); bigEndian(file, at, 1) == 0xFF;) {
        const std::uint32_t marker = bigEndian(file, at + 1, 1);
        if (startsJpegFrame(marker)) {
            const std::size_t end = file.rfind(JPEG_END);
            // An end mark before the frame belongs to something embedded, such as a preview, and
            // does not show that the picture itself is complete.
            if (end == std::string_view::npos || end < at)
                cutShort();
            return checkedSize(bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2));
        }
        // A segment's length counts its own two bytes but not the marker, so a length of 16 moves
        // on by 18. A second 0xFF is mere padding and is passed singly.
        at += marker == 0xFF ? 1 : 2 + bigEndian(file, at + 2, 2);
    }
    throw Error("the JPEG picture is damaged");
}

/// Lets SDL read and write the bitmap's own memory.
SdlSurface wrap(Bitmap& bitmap) {
    // The surface only borrows the pixels, so the bitmap must outlive it.
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels().data(), bitmap.width(), bitmap.height(), 32,
                                               bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

Bitmap decodeJpeg(ByteView file, PixelSize size) {
    const SdlSurface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                             SDL_FreeSurface);
    if (!decoded)
        throw Error("the picture is damaged ({})", IMG_GetError());

    Bitmap bitmap(size.width, size.height);
    if (SDL_BlitSurface(decoded.get(), nullptr, wrap(bitmap).get(), nullptr) != 0)
        throw Error("the picture's pixels cannot be converted ({})", SDL_GetError());
    return bitmap;
}

void premultiply(Pixel& pixel) {
    if (pixel.a == 255 || std::bit_cast<std::uint32_t>(pixel) == 0)
        return;
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
    const auto fade = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {fade(pixel.r), fade(pixel.g), fade(pixel.b), pixel.a};
}

void unpremultiply(Pixel& pixel) {
    if (pixel.a == 0)
        return;
    // The way back is not exact: 100 at alpha 128 becomes 25564 / 128 = 199, where it may have
    // been 200. The limit catches a channel brighter than its alpha.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
}

} // namespace

PixelSize measurePicture(ByteView file) {
    const std::string_view text = asText(file);
    if (text.starts_with(PNG_START))
        return measurePng(text);
    if (text.starts_with(JPEG_START))
        return measureJpeg(text);
    throw Error("not a PNG or JPEG picture");
}

void decodePicture(ByteView file, const StripSink& sink) {
    const PixelSize size = measurePicture(file);
    if (asText(file).starts_with(JPEG_START)) {
        // JPEG has no alpha, so there is nothing to multiply.
        Bitmap whole = decodeJpeg(file, size);
        sink(whole, 0);
        return;
    }
    readPng(file, [&](Bitmap& strip, int top) {
        for (Pixel& pixel : strip.pixels())
            premultiply(pixel);
        sink(strip, top);
    });
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    Bitmap straight = bitmap;
    for (Pixel& pixel : straight.pixels())
        unpremultiply(pixel);
    if (IMG_SavePNG(wrap(straight).get(), path.c_str()) != 0)
        throw Error("cannot write {}: {}", path.string(), IMG_GetError());
}

} // namespace vrombo
