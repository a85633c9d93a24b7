/*
 * Lays out text and draws it either glyph by glyph or, when it has filters, as one picture that is
 * kept between frames. Setters only mark the field stale; the next draw() that finds a font
 * arranges the text again and drops the picture. The same happens when the painter's pixel scale
 * changes, because both ways of drawing depend on it.
 */
#include "engine/display/TextField.h"

#include "engine/app/Device.h"
#include "engine/display/Texture.h"
#include "engine/render/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPicture.h"

namespace vrombo {
namespace {

/// Room kept from the start, so that a running counter never has to ask for more.
constexpr std::size_t RESERVED_GLYPHS = 16;

void drawGlyphs(Painter& painter, Font& font, const TextLayout& layout, double pixelSize, Color color) {
    const double scale = painter.pixelScale();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const AtlasGlyph& glyph = font.atlasGlyph(placed.character, pixelSize);
        // Each pen is rounded to a whole pixel: 10.3 at a scale of 2 is 20.6 and becomes 21. The
        // glyph's own box is already in pixels and is added unscaled.
        const Rect box{std::round(placed.pen.x * scale) + glyph.box.x, std::round(placed.pen.y * scale) + glyph.box.y,
                       glyph.box.width, glyph.box.height};
        painter.drawSurface(*glyph.surface, glyph.uv, box, Pixel::of(color));
    }
}

} // namespace

struct TextField::Rendering {
    TextLayout layout;
    double pixelScale = 0;
    TexturePtr filtered;
    Vec2 filteredCorner;
};

TextField::TextField(double width, double height, std::string_view text, std::string_view family, double fontSize,
                     Color color)
    : box_{width, height}, text_(text), family_(family), fontSize_(fontSize), color_(color),
      rendering_(std::make_unique<Rendering>()) {
    rendering_->layout.glyphs.reserve(RESERVED_GLYPHS);
}

TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    // Setting the same text again keeps the layout and the filtered picture.
    if (text == text_)
        return;
    text_ = text;
    stale_ = true;
}

void TextField::setHAlign(HAlign align) {
    // The exchange returns the old value, so only a real change marks the field; `|=` keeps a mark
    // that was set before.
    stale_ |= std::exchange(hAlign_, align) != align;
}

void TextField::setVAlign(VAlign align) {
    stale_ |= std::exchange(vAlign_, align) != align;
}

void TextField::setFilters(std::span<const Filter> filters) {
    // The new vector is complete before the old one goes, so the span may be a view of this
    // field's own filters.
    filters_ = std::vector(filters.begin(), filters.end());
    stale_ = true;
}

Rect TextField::textBounds() const {
    // Arranged afresh, as the layout kept for drawing may be out of date or not yet made. Without
    // a font the bounds stay as a new layout has them.
    TextLayout layout;
    if (Font* font = device().fonts().find(family_))
        layout.arrange(*font, text_, {fontSize_, box_, hAlign_, vAlign_});
    return layout.bounds;
}

void TextField::onDispose() {
    rendering_->filtered.reset();
}

void TextField::draw(Painter& painter) {
    // Without a font the field leaves before `stale_` is cleared, so the text is still arranged
    // once there is one.
    Font* font = device().fonts().find(family_);
    if (!font)
        return;
    Rendering& rendering = *rendering_;
    const double scale = painter.pixelScale();
    // The exchange has to come first: behind the scale test it could be skipped, and the text
    // would be arranged again on the next frame.
    if (std::exchange(stale_, false) || rendering.pixelScale != scale) {
        rendering.layout.arrange(*font, text_, {fontSize_, box_, hAlign_, vAlign_});
        rendering.pixelScale = scale;
        rendering.filtered.reset();
    }
    // The margin of one font size allows for glyphs that reach beyond the line bounds, and
    // filteredBounds() then adds the filters to it. Leaving here also puts off painting the
    // filtered picture until it is in view.
    if (rendering.layout.glyphs.empty() ||
        !painter.sees(filteredBounds(rendering.layout.bounds.inflated(fontSize_), filters_)))
        return;

    const Painter::Nested grid(painter, painter.toPixelGrid());
    if (filters_.empty()) {
        // A font size of 12 at a scale of 1.5 asks the atlas for glyphs of 18 pixels.
        drawGlyphs(painter, *font, rendering.layout, fontSize_ * scale, color_);
        return;
    }
    if (!rendering.filtered) {
        TextPicture picture = paintText(*font, rendering.layout, fontSize_, color_, filters_, scale);
        rendering.filtered = Texture::fromBitmap(std::move(picture.bitmap));
        rendering.filteredCorner = picture.corner;
    }
    // Nested inside `grid`, so the corner is applied on top of the pixel grid.
    const Painter::Nested corner(painter, Transform::translation(rendering.filteredCorner));
    painter.drawTexture(*rendering.filtered);
}

std::optional<Rect> TextField::measure(const Transform& space) const {
    return space.apply(Rect{0, 0, box_.x, box_.y});
}

} // namespace vrombo
