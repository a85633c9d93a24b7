/*
 * Turns SVG templates into bitmaps with librsvg and Cairo. A Picture reads its view box, density
 * and frame count from the root element once; draw then expands the template for one frame and
 * passes the markup to drawSvg. Problems with the root's attributes or in drawing are reported
 * through fail, at the line of the root element.
 */
#include "bake/art/Picture.h"

#include "bake/SourceError.h"
#include "base/Text.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace vrombo::bake {
namespace {

constexpr double LARGEST_SIDE = 16384; // px

// The deleter is a type that holds the function, so each C object is released on every way out,
// also when an error is thrown.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Takes over `error`; the message is formatted into the exception before the owner frees it.
[[noreturn]] void throwSvgError(GError* error) {
    const Owned<GError, g_error_free> owner(error);
    throw Error("{}", error->message);
}

int toPixels(double length) {
    // Checked before rounding, so that a huge length never reaches the cast to int.
    if (length > LARGEST_SIDE) {
        throw Error("a side of {} pixels is too long", length);
    }
    return std::max(1, static_cast<int>(std::lround(length)));
}

void writeBitmap(JobFiles& files, const Path& target, const Bitmap& bitmap) {
    files.write(target, target.extension() == ".jpg" ? encodeJpeg(bitmap) : encodePng(bitmap));
}

} // namespace

Picture::Picture(JobFiles& files, const Path& file) : template_(files, file), name_(file.filename().string()) {
    name_.erase(name_.find('.'));
    std::string numbers = template_.rootAttribute("viewBox");
    std::ranges::replace(numbers, ',', ' ');
    std::istringstream in(numbers);
    if (!(in >> viewBox_.x >> viewBox_.y >> viewBox_.width >> viewBox_.height) || viewBox_.width <= 0 ||
        viewBox_.height <= 0) {
        fail("the root needs viewBox=\"left top width height\"");
    }
    density_ = rootNumber("data-density", 1);
    // 0 stands for a still picture. An explicit `data-frames` of 1 also gives one frame, but its
    // name gets the number 0000.
    frames_ = static_cast<int>(rootNumber("data-frames", 0));
}

std::string Picture::frameName(int frame) const {
    return frames_ > 0 ? fmt::format("{}{:04}", name_, frame) : name_;
}

Bitmap Picture::draw(double scale, int frame) {
    Variables clock;
    clock.set("frame", static_cast<double>(frame));
    clock.set("frames", static_cast<double>(frameCount()));
    // `t` starts at 0 and stops short of 1, so a loop does not show its first moment twice: four
    // frames give 0, 0.25, 0.5 and 0.75.
    clock.set("t", static_cast<double>(frame) / frameCount());
    const std::string markup = template_.expandBody(clock);
    try {
        return drawSvg(markup, viewBox_, scale);
    } catch (const Error& error) {
        fail(error.what());
    }
}

double Picture::rootNumber(const char* attribute, double otherwise) const {
    const std::string text = template_.rootAttribute(attribute);
    if (text.empty()) {
        return otherwise;
    }
    // Text that is no number becomes 0 and fails the same test.
    const double number = parseNumber(text).value_or(0);
    if (number <= 0) {
        fail(fmt::format("{} must be a number above 0", attribute));
    }
    return number;
}

void Picture::fail(std::string_view problem) const {
    const XmlSource& source = template_.source();
    throw SourceError(source.file(), source.lineOf(source.root()), problem);
}

Bitmap drawSvg(std::string_view markup, const ViewBox& viewBox, double scale) {
    Bitmap bitmap(toPixels(viewBox.width * scale), toPixels(viewBox.height * scale));
    // The bitmap has whole pixels and the view box need not: 10.3 units at scale 1 become 10
    // pixels. If the aspect ratio were preserved, the picture would leave a strip clear.
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    bitmap.width, bitmap.height, viewBox.x, viewBox.y, viewBox.width, viewBox.height, markup);

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!svg) {
        throwSvgError(error);
    }
    // Cairo draws straight into the bitmap's own pixels, which start out clear; the stride is 4
    // bytes for each pixel of a row.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) {
        throwSvgError(error);
    }
    cairo_surface_flush(surface.get());
    return bitmap;
}

void bakePicture(JobFiles& files, const Path& source, const Path& target, double scale) {
    writeBitmap(files, target, Picture(files, source).draw(scale));
}

void bakeLonePicture(JobFiles& files, const Path& source, const Path& target) {
    Picture picture(files, source);
    writeBitmap(files, target, picture.draw(picture.density()));
}

Path bakedName(const Path& source) {
    Path name = source.stem();
    return name.has_extension() ? name : name.replace_extension(".png");
}

} // namespace vrombo::bake
