#pragma once

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "game/assets/LayoutData.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vrombo {

class Params;

struct TextStyle {
    std::string_view fontName = "Verdana";
    double fontSize = 12;
    Color color = 0xFFFFFF;
    std::span<const Filter> filters{};
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
};

/// Makes display objects the same way for every level object and every screen. A factory that is given no texture,
/// or no frames, returns null; one that is given a parent adds what it makes on top of it.
namespace GraphicUtil {

std::shared_ptr<Image> createImage(const TexturePtr& texture, Vec2 position = {}, double rotation = 0,
                                   Sprite* parent = nullptr, Vec2 pivot = {});

/// A picture placed by `placeWithObj`.
std::shared_ptr<Image> createImageWithObj(const TexturePtr& texture, const Params& params, Sprite* parent = nullptr,
                                          Vec2 pivot = {});

/// An animation that moves only once its owner advances it or puts it on a clock. `params` may be null.
std::shared_ptr<MovieClip> createAnimation(const Params* params, std::vector<TexturePtr> textures, double fps = 12,
                                           bool loop = true, Vec2 pivot = {});

/// The picture of that key from any race set or, failing that, the theme's looping animation of that key.
std::shared_ptr<Image> createGraphic(std::string_view key, const Params& params);

/// Takes position and rotation from a level record's params, and both scales when "scaleX" is set and not 0.
void placeWithObj(DisplayObject& target, const Params& params);

void setPosition(DisplayObject& target, Vec2 position, double angle);

/// Without a `pivot` the target keeps its own.
void setTransform(DisplayObject& target, Vec2 position, double angle, std::optional<Vec2> pivot = Vec2{},
                  Vec2 scale = {1, 1});

/// A picture sized, placed and turned by `layout`.
std::shared_ptr<Image> createImageWithLayout(const TexturePtr& texture, Sprite* parent = nullptr, Vec2 pivot = {},
                                             const LayoutEntry& layout = {}, bool touchable = true);

std::shared_ptr<Button> createButtonWithLayout(const TexturePtr& texture, const TexturePtr& downTexture = nullptr,
                                               Sprite* parent = nullptr, Vec2 pivot = {},
                                               const LayoutEntry& layout = {}, std::string_view label = {});

/// A text field that fills the layout's box; the layout's rotation is not used.
std::shared_ptr<TextField> createTextfieldWithLayout(const LayoutEntry& layout, Sprite* parent,
                                                     std::string_view text = {}, const TextStyle& style = {},
                                                     bool touchable = false);

std::shared_ptr<TextField> createTextfield(Sprite* parent, const Rect& box, std::string_view text = {},
                                           const TextStyle& style = {}, bool touchable = false);

/// A caption or an icon on the middle of a button, `dy` lower, that keeps its own size however the button is scaled.
/// The button's pivot moves to its centre. Null without a button.
std::shared_ptr<TextField> createLabel(Button* button, double w, double h, double dy = 0, std::string_view text = {},
                                       const TextStyle& style = {});
std::shared_ptr<Image> createIcon(const TexturePtr& texture, Button* button, double dy = 0);

/// A quad over `target`, centred on its origin or else on its bounds. A size of 0 takes the target's. At alpha 0 it
/// widens a control's touch area.
std::shared_ptr<Quad> addQuad(Sprite& target, bool centered, Color color = 0xFFFFFF, double alpha = 0.5, int w = 0,
                              int h = 0);

} // namespace GraphicUtil
} // namespace vrombo
