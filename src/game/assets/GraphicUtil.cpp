/*
 * Builds display objects and places them from level params or layout entries. The factories for
 * still pictures go through createImage, which gives null without a texture, and do their own
 * placing only on a result that is not null. Captions and icons are centred by placeOnButton,
 * which also adds them to the button. createGraphic takes textures, frames and pivots by key from
 * the shared AssetsStorage.
 */
#include "game/assets/GraphicUtil.h"

#include "game/assets/AssetsStorage.h"
#include "game/data/Params.h"

#include <cmath>

namespace vrombo::GraphicUtil {

namespace {

constexpr double DECORATION_FPS = 30;

void applyLayout(DisplayObject& target, const LayoutEntry& layout) {
    // Only the width is tested: an entry with w 0 keeps the picture's own size even if h is set.
    if (layout.hasSize()) {
        target.setWidth(layout.w);
        target.setHeight(layout.h);
    }
    setPosition(target, layout.position(), layout.r);
}

void placeOnButton(const DisplayObjectPtr& element, Button& button, double dy) {
    const Vec2 center = button.upTexture()->size() / 2;
    element->centerPivot();
    // A 101 by 40 texture has its centre at (50.5, 20), so the child's position is (50, 20 + dy),
    // while the button's pivot below stays at 50.5.
    element->setPosition(std::floor(center.x), std::floor(center.y) + dy);
    // Cancels the button's scale: at 0.5 the child gets 2. The scale is read once here, so the
    // button needs its final scale, other than 0, before the call.
    element->scaleX = 1 / button.scaleX;
    element->scaleY = 1 / button.scaleY;
    button.addChild(element);
    button.setPivot(center);
}

} // namespace

std::shared_ptr<Image> createImage(const TexturePtr& texture, Vec2 position, double rotation, Sprite* parent,
                                   Vec2 pivot) {
    if (!texture)
        return nullptr;
    auto image = std::make_shared<Image>(texture);
    setTransform(*image, position, rotation, pivot);
    if (parent)
        parent->addChild(image);
    return image;
}

std::shared_ptr<Image> createImageWithObj(const TexturePtr& texture, const Params& params, Sprite* parent, Vec2 pivot) {
    auto image = createImage(texture, {}, 0, parent, pivot);
    if (image)
        placeWithObj(*image, params);
    return image;
}

std::shared_ptr<MovieClip> createAnimation(const Params* params, std::vector<TexturePtr> textures, double fps,
                                           bool loop, Vec2 pivot) {
    if (textures.empty())
        return nullptr;
    auto clip = std::make_shared<MovieClip>(std::move(textures), fps);
    clip->loop = loop;
    clip->setPivot(pivot);
    if (params)
        placeWithObj(*clip, *params);
    return clip;
}

std::shared_ptr<Image> createGraphic(std::string_view key, const Params& params) {
    AssetsStorage& assets = AssetsStorage::instance();
    // A still picture wins over frames of the same key. An empty frame list makes createAnimation
    // return null, and a key without a pivot entry gets (0, 0).
    if (const TexturePtr texture = assets.findByKey(key))
        return createImageWithObj(texture, params, nullptr, assets.pivots[key]);
    return createAnimation(&params, assets.getFramesByKey(key), DECORATION_FPS, true, assets.pivots[key]);
}

void placeWithObj(DisplayObject& target, const Params& params) {
    setPosition(target, params.position(), params.rotation());
    // A scaleX of 0 counts as not set, and scaleY is then ignored too. With scaleX 0.5 alone,
    // scaleY becomes 1 whatever the target had before.
    if (const double scaleX = params.number("scaleX", 0); scaleX != 0) {
        target.scaleX = scaleX;
        target.scaleY = params.number("scaleY", 1);
    }
}

void setPosition(DisplayObject& target, Vec2 position, double angle) {
    target.setPosition(position);
    target.rotation = angle;
}

// Leaving `pivot` out resets it to (0, 0), since that is the default; only nullopt keeps the
// target's own. The scale is overwritten in either case.
void setTransform(DisplayObject& target, Vec2 position, double angle, std::optional<Vec2> pivot, Vec2 scale) {
    setPosition(target, position, angle);
    if (pivot)
        target.setPivot(*pivot);
    target.scaleX = scale.x;
    target.scaleY = scale.y;
}

std::shared_ptr<Image> createImageWithLayout(const TexturePtr& texture, Sprite* parent, Vec2 pivot,
                                             const LayoutEntry& layout, bool touchable) {
    auto image = createImage(texture, {}, 0, parent, pivot);
    if (image) {
        applyLayout(*image, layout);
        image->touchable = touchable;
    }
    return image;
}

std::shared_ptr<Button> createButtonWithLayout(const TexturePtr& texture, const TexturePtr& downTexture, Sprite* parent,
                                               Vec2 pivot, const LayoutEntry& layout, std::string_view label) {
    if (!texture)
        return nullptr;
    auto button = std::make_shared<Button>(texture, downTexture);
    // The caption's box is the up texture in the button's own pixels, so the caption scales with
    // the button, unlike one from createLabel.
    if (!label.empty())
        createTextfield(button.get(), {0, 0, texture->width(), texture->height()}, label);
    button->setPivot(pivot);
    applyLayout(*button, layout);
    if (parent)
        parent->addChild(button);
    return button;
}

std::shared_ptr<TextField> createTextfieldWithLayout(const LayoutEntry& layout, Sprite* parent, std::string_view text,
                                                     const TextStyle& style, bool touchable) {
    return createTextfield(parent, {layout.x, layout.y, layout.w, layout.h}, text, style, touchable);
}

std::shared_ptr<TextField> createTextfield(Sprite* parent, const Rect& box, std::string_view text,
                                           const TextStyle& style, bool touchable) {
    auto field = std::make_shared<TextField>(box.width, box.height, text, style.fontName, style.fontSize, style.color);
    field->setPosition(box.x, box.y);
    field->setHAlign(style.hAlign);
    field->setVAlign(style.vAlign);
    field->setFilters(style.filters);
    field->touchable = touchable;
    if (parent)
        parent->addChild(field);
    return field;
}

std::shared_ptr<TextField> createLabel(Button* button, double w, double h, double dy, std::string_view text,
                                       const TextStyle& style) {
    if (!button)
        return nullptr;
    auto label = createTextfield(nullptr, {0, 0, w, h}, text, style, true);
    placeOnButton(label, *button, dy);
    return label;
}

std::shared_ptr<Image> createIcon(const TexturePtr& texture, Button* button, double dy) {
    auto icon = button ? createImage(texture) : nullptr;
    if (icon)
        placeOnButton(icon, *button, dy);
    return icon;
}

std::shared_ptr<Quad> addQuad(Sprite& target, bool centered, Color color, double alpha, int w, int h) {
    // Measured before the quad is added, so that the quad can't count towards the size it is
    // derived from.
    const Vec2 covered{target.width(), target.height()};
    const Vec2 size{w != 0 ? w : std::floor(covered.x), h != 0 ? h : std::floor(covered.y)};
    auto quad = target.add<Quad>(size.x, size.y, color);
    quad->alpha = alpha;
    // Over a 100 by 40 target, w 60 and h 0 give a 60 by 40 quad at (20, 0) when not centred; w
    // 140 gives x -20, so it sticks out on both sides. This takes the target's bounds to start at
    // its origin.
    if (centered)
        quad->centerPivot();
    else
        quad->setPosition((covered - size) / 2);
    return quad;
}

} // namespace vrombo::GraphicUtil
