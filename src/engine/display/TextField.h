#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/text/Align.h"
#include "engine/text/Filter.h"

#include <string>
#include <string_view>

namespace vrombo {

/// UTF-8 text in a box whose top-left corner is at the origin. Lines break at "\n" and wrap at blanks. The box is what
/// is measured and touched, but it never clips: text and filters may reach beyond it.
///
/// Text is drawn sharp at the window's resolution. Plain text may change on every frame at no cost; filtered text is
/// rendered again whenever it changes.
class TextField : public DisplayObject {
public:
    /// `family` is a name given to `device().fonts()`; an unknown one means the first font added.
    TextField(double width, double height, std::string_view text = {}, std::string_view family = {},
              double fontSize = 12, Color color = 0xFFFFFF);
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const std::string& family() const { return family_; }
    double fontSize() const { return fontSize_; }
    Color color() const { return color_; }

    /// Text is centred both ways until told otherwise.
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    void setHAlign(HAlign align);
    void setVAlign(VAlign align);

    std::span<const Filter> filters() const { return filters_; }
    void setFilters(std::span<const Filter> filters);

    /// The room that the lines take, in the field's own space and without filters.
    Rect textBounds() const;

protected:
    void onDispose() override;
    void draw(Painter& painter) override;
    std::optional<Rect> measure(const Transform& space) const override;

private:
    struct Rendering;

    Vec2 box_;
    std::string text_;
    std::string family_;
    double fontSize_;
    Color color_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    std::vector<Filter> filters_;
    std::unique_ptr<Rendering> rendering_;
    bool stale_ = true;
};

} // namespace vrombo
