#pragma once

#include "base/Rect.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <vector>

namespace vrombo {

class Surface;

/// A character in white, and where its top-left corner lies from the pen.
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

struct AtlasGlyph {
    Surface* surface = nullptr;
    Rect uv;
    Rect box; ///< pixels from the pen
};

/// The glyphs of all fonts and sizes, shelved on as few pages as they need, so that plain texts share draw calls.
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();

    AtlasGlyph add(const GlyphBitmap& glyph);

private:
    struct Page;

    std::vector<std::unique_ptr<Page>> pages_;
};

} // namespace vrombo
