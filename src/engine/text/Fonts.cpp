/*
 * Owns the fonts and the one atlas they share, and looks fonts up by family.
 */
#include "engine/text/Fonts.h"

#include "engine/text/Font.h"

namespace vrombo {

Fonts::Fonts() : atlas_(std::make_unique<GlyphAtlas>()) {}
Fonts::~Fonts() = default;

void Fonts::add(std::string_view family, ByteView file) {
    // The name is compared again because find() falls back to the first font for an unknown
    // family.
    if (const Font* known = find(family); !known || known->family() != family)
        fonts_.push_back(std::make_unique<Font>(std::string(family), file, *atlas_));
}

Font* Fonts::find(std::string_view family) const {
    for (const auto& font : fonts_)
        if (font->family() == family)
            return font.get();
    return fonts_.empty() ? nullptr : fonts_.front().get();
}

} // namespace vrombo
