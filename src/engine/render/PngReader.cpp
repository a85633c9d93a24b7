/*
 * Decodes a PNG file from memory into strips of four-channel pixels and passes each to a sink,
 * from the top down. The constructor ties libpng's callbacks to the reader; `read` then takes the
 * header, which settles the pixel layout and the number of passes, before any rows. Errors inside
 * the library jump back to `guarded`, which turns them into exceptions. The strip's memory is
 * reused, so a sink must copy what it wants to keep.
 */
#include "engine/render/PngReader.h"

#include "base/Error.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>

namespace vrombo {
namespace {

/// Few enough to stay in the processor's cache from the decoder to the texture.
constexpr int STRIP_ROWS = 32;

class PngReader {
public:
    explicit PngReader(ByteView file)
        : unread_(file), png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, ignoreWarning)),
          info_(png_create_info_struct(png_)) {
        // Without `png_` there is no `info_` either, so one test covers both.
        if (!info_)
            throw std::bad_alloc();
        png_set_read_fn(png_, this, readBytes);
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON); // every chunk has a checksum of its own
    }
    // The library holds a pointer to this object, and a copy would destroy the same structures
    // twice.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    void read(const StripSink& sink) {
        guarded([this] { readHeader(); });
        const auto width = static_cast<int>(png_get_image_width(png_, info_));
        const auto height = static_cast<int>(png_get_image_height(png_, info_));
        const int rows = passes_ == 1 ? STRIP_ROWS : height; // no row of an interlaced picture is done before the end
        Bitmap strip;
        for (int top = 0; top < height; top += rows) {
            // Allocates only when the number of rows changes: a height of 70 gives strips of 32,
            // 32 and 6.
            if (const int count = std::min(rows, height - top); count != strip.height())
                strip = Bitmap(width, count);
            guarded([&] { readRows(strip); });
            sink(strip, top);
        }
    }

private:
    /// The library reports an error by a long jump, so `step` must hold nothing that has a destructor.
    template <class Step>
    void guarded(Step step) {
        // The jump target dies with this call, so each step sets its own. The exception is thrown
        // here, not in the callback, where it would have to pass through C code.
        if (setjmp(png_jmpbuf(png_)))
            throw Error("the picture is damaged ({})", failure_);
        step();
    }

    void readHeader() {
        png_read_info(png_, info_);
        // Palettes, low bit depths, 16-bit channels and greys all become 8-bit RGB, with an alpha
        // of 255 where there is none. A `Pixel` row relies on this, and the requests must come
        // before the info is updated.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        passes_ = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
    }

    void readRows(Bitmap& strip) {
        // Each pass of an interlaced picture fills in more pixels of the same rows, so the strip
        // must then hold the full height.
        for (int pass = 0; pass < passes_; ++pass)
            for (int row = 0; row < strip.height(); ++row)
                png_read_row(png_, reinterpret_cast<png_bytep>(&strip.at(0, row)), nullptr);
    }

    static void readBytes(png_structp png, png_bytep out, std::size_t count) {
        ByteView& unread = static_cast<PngReader*>(png_get_io_ptr(png))->unread_;
        if (count > unread.size())
            png_error(png, "it is cut short");
        std::memcpy(out, unread.data(), count);
        unread = unread.subspan(count);
    }

    // Must not return, as the library cannot go on after an error. The reason is kept first, for
    // `guarded` to report.
    static void fail(png_structp png, png_const_charp reason) {
        static_cast<PngReader*>(png_get_error_ptr(png))->failure_ = reason;
        png_longjmp(png, 1);
    }

    static void ignoreWarning(png_structp, png_const_charp) {}

    // The callbacks write to these members, so they are declared, and thus constructed, before
    // `png_`.
    ByteView unread_;
    std::string failure_;
    int passes_ = 1;
    png_structp png_;
    png_infop info_;
};

} // namespace

void readPng(ByteView file, const StripSink& sink) {
    PngReader(file).read(sink);
}

} // namespace vrombo
