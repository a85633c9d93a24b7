#pragma once

#include "base/Bytes.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vrombo {

class Font;
class GlyphAtlas;

/// The fonts that text fields can name.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// Registers a TrueType or OpenType file, whose bytes must outlive the device. Throws if it is not a font. A family
    /// that is already known stays as it is.
    void add(std::string_view family, ByteView file);

    /// The font of that family, else the first one added, else null.
    Font* find(std::string_view family) const;

private:
    std::unique_ptr<GlyphAtlas> atlas_;
    std::vector<std::unique_ptr<Font>> fonts_;
};

} // namespace vrombo
