/*
 * Takes a picture in strips and copies each to a full-size texture and, halved, to a smaller one,
 * noting on the way whether any pixel lets something show through.
 */
#include "engine/render/Upload.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace vrombo {
namespace {

GLuint createTexture(int width, int height, GLenum format) {
    if (width == 0 || height == 0)
        return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR); // or the driver keeps room for mipmaps
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

void writeRows(GLuint texture, const Bitmap& rows, int top, GLenum format) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, rows.width(), rows.height(), format, GL_UNSIGNED_BYTE,
                    rows.pixels().data());
}

} // namespace

// A side of 1 halves to 0, for which `createTexture` gives the name 0; `write` and `bind` then use
// the full size alone.
Surface::Upload::Upload(std::weak_ptr<const bool> context, PixelSize size, unsigned format)
    : context_(std::move(context)), format_(format), full_(createTexture(size.width, size.height, format)),
      half_(createTexture(size.width / 2, size.height / 2, format)) {}

Surface::Upload::~Upload() {
    // The textures went with their context, and in a new one the same names may belong to others.
    if (lost())
        return;
    glDeleteTextures(1, &full_);
    glDeleteTextures(1, &half_);
}

void Surface::Upload::write(Bitmap& strip, int top) {
    opaque_ = opaque_ && std::ranges::all_of(strip.pixels(), [](Pixel pixel) { return pixel.a == 255; });
    // Swapped in the caller's strip itself, before it is halved, so both copies get the same
    // channel order.
    if (format_ != GL_RGBA)
        for (Pixel& pixel : strip.pixels())
            std::swap(pixel.r, pixel.b);
    writeRows(full_, strip, top, format_);
    if (half_)
        writeRows(half_, strip.halved(), top / 2, format_);
}

void Surface::Upload::bind(bool halfSize) const {
    glBindTexture(GL_TEXTURE_2D, halfSize && half_ ? half_ : full_);
}

} // namespace vrombo
