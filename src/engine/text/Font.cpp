/*
 * Reads a typeface through FreeType, both for measuring and for drawing. Metrics are taken in the
 * font's own units and divided by its em, so they do not depend on a size. Drawing sets the size
 * and the transform on the shared face each time, and atlasGlyph keeps the results by rounded size
 * and character.
 */
#include "engine/text/Font.h"

#include "base/Error.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace vrombo {
namespace {

constexpr double FIXED_POINT = 64; // FreeType's units per pixel
constexpr double SIZE_STEPS = 4;   // atlas sizes per pixel
constexpr std::u32string_view COUNTER_CHARACTERS = U"0123456789.-";

} // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // Also frees the face, which belongs to the library.
    ~Face() { FT_Done_FreeType(library); }

    FT_UInt index(char32_t character) const { return FT_Get_Char_Index(face, character); }
    // With 1000 units to the em, 500 units give 0.5.
    double toEm(FT_Pos units) const { return static_cast<double>(units) / face->units_per_EM; }
};

Font::Font(std::string family, ByteView file, GlyphAtlas& atlas)
    : family_(std::move(family)), face_(std::make_unique<Face>()), atlas_(atlas) {
    // The order matters, as each step needs the one before. The last one leaves the H in the glyph
    // slot, where its height is read below.
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Memory_Face(face_->library, reinterpret_cast<const FT_Byte*>(file.data()),
                           static_cast<FT_Long>(file.size()), 0, &face_->face) != 0 ||
        !FT_IS_SCALABLE(face_->face) || FT_Load_Char(face_->face, 'H', FT_LOAD_NO_SCALE) != 0)
        throw Error("the font \"{}\" cannot be read", family_);
    capHeight_ = face_->toEm(face_->face->glyph->metrics.horiBearingY);
}

Font::~Font() = default;

double Font::advance(char32_t character) const {
    FT_Fixed units = 0;
    FT_Get_Advance(face_->face, face_->index(character), FT_LOAD_NO_SCALE, &units);
    return face_->toEm(units);
}

double Font::kerning(char32_t left, char32_t right) const {
    FT_Vector units{};
    FT_Get_Kerning(face_->face, face_->index(left), face_->index(right), FT_KERNING_UNSCALED, &units);
    return face_->toEm(units.x);
}

GlyphBitmap Font::rasterize(char32_t character, double pixelSize, double shift) {
    FT_Face face = face_->face;
    // FreeType keeps the transform in the face, so it is set on every call, even for a shift of 0.
    // A shift of 0.25 becomes 16 units.
    FT_Vector offset{std::lround(shift * FIXED_POINT), 0};
    FT_Set_Transform(face, nullptr, &offset);
    // With no resolution given FreeType assumes 72 dpi, where a point is a pixel. A failure yields
    // an empty glyph.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * FIXED_POINT), 0, 0) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& coverage = face->glyph->bitmap;
    // FreeType counts bitmap_top upwards from the baseline, while top counts downwards.
    GlyphBitmap glyph{Bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows)),
                      face->glyph->bitmap_left, -face->glyph->bitmap_top};
    for (int y = 0; y < glyph.bitmap.height(); ++y) {
        for (int x = 0; x < glyph.bitmap.width(); ++x) {
            // Rows are pitch bytes apart, which can be more than the width.
            const std::uint8_t value = coverage.buffer[y * coverage.pitch + x];
            glyph.bitmap.at(x, y) = {value, value, value, value};
        }
    }
    return glyph;
}

const AtlasGlyph& Font::atlasGlyph(char32_t character, double pixelSize) {
    // Sizes are rounded to a quarter pixel, so that close ones share a glyph: 12.3 becomes 49
    // steps and is drawn at 12.25.
    const int size = static_cast<int>(std::lround(pixelSize * SIZE_STEPS));
    if (const auto known = glyphs_.find({size, character}); known != glyphs_.end())
        return known->second;

    // Digits come in one go, so that a running timer never stops to draw one.
    const bool counts = COUNTER_CHARACTERS.find(character) != std::u32string_view::npos;
    for (const char32_t each : counts ? COUNTER_CHARACTERS : std::u32string_view(&character, 1))
        glyphs_[{size, each}] = atlas_.add(rasterize(each, size / SIZE_STEPS));
    // The reference stays valid when more glyphs are added, since a std::map does not move its
    // elements.
    return glyphs_.at({size, character});
}

} // namespace vrombo
