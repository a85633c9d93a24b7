/*
 * Supplies the measures, covers, panels, buttons and text styles that screens share. The measures
 * come from GameConfig and the pictures from the GUI set, while GraphicUtil does most of the
 * placing. Layout entries to be shifted are taken by value, so the table's own entry stays as it
 * was.
 */
#include "game/gui/common/Widgets.h"

#include "game/assets/AssetsStorage.h"
#include "game/assets/Embedded.h"
#include "game/data/GameConfig.h"
#include "game/gui/common/ScreenArt.h"

namespace vrombo {

using namespace Embedded;

Vec2 stageCenter() {
    return {GameConfig::GAME_W / 2.0, GameConfig::GAME_H / 2.0};
}

Vec2 wholeStageCenter() {
    // Only x loses its fraction: a stage 853 wide has its centre at 426.5, which becomes 426 here.
    return {std::floor(stageCenter().x), stageCenter().y};
}

LayoutEntry atLeft(LayoutEntry place) {
    // With a GUI_DX of 30, an entry at x = 50 moves to 20 here and to 80 in atRight().
    return moved(place, -GameConfig::GUI_DX);
}

LayoutEntry atRight(LayoutEntry place) {
    return moved(place, GameConfig::GUI_DX);
}

LayoutEntry moved(LayoutEntry place, double dx, double dy) {
    place.x += dx;
    place.y += dy;
    return place;
}

Vec2 coverSize() {
    // Two more than the stage each way, so that a centred cover reaches 1 past every edge.
    return {GameConfig::GAME_W + 2.0, GameConfig::GAME_H + 2.0};
}

void addCover(Sprite& parent, double alpha) {
    const auto cover = parent.add<Quad>(coverSize().x, coverSize().y, 0x000000);
    // The cover is centred on the parent's origin, so it fills the stage only if that origin is
    // the stage's centre.
    cover->centerPivot();
    cover->alpha = alpha;
}

std::shared_ptr<Image> addPanel(Sprite& parent) {
    auto panel = ScreenArt::gui().addImage(parent, "gui_bg");
    panel->setScale(2);
    // addImage() gives a picture that takes no touches, so the panel has to turn them on again.
    panel->touchable = true;
    return panel;
}

std::shared_ptr<Button> addPlainButton(Sprite& parent, const LayoutEntry& place) {
    const TexturePtr& plate = AssetsStorage::DEFAULT_BTN_BG_TEXTURE;
    // One plate for both states keeps the button still when pressed, and half the plate's size
    // puts the pivot in its middle.
    return GraphicUtil::createButtonWithLayout(plate, plate, &parent, plate->size() / 2, place);
}

std::shared_ptr<Button> addBackButton(Sprite& parent, const LayoutEntry& place) {
    const ScreenArt gui = ScreenArt::gui();
    auto button = addPlainButton(parent, place);
    // The icon is a child of the button and so moves with it.
    GraphicUtil::createIcon(gui.texture("back_icon"), button.get(), -4)->setPivot(gui.pivot("back_icon"));
    return button;
}

std::shared_ptr<TextField> addText(Sprite& parent, const LayoutEntry& box, std::string_view text,
                                   const TextStyle& style) {
    return GraphicUtil::createTextfieldWithLayout(box, &parent, text, style);
}

TextStyle plainText(double size, HAlign align) {
    // The empty braces mean no filters, which is what sets this style apart from shadowedText().
    return {DEFAULT_TTF_FONT, size, WHITE_TEXT, {}, align};
}

TextStyle shadowedText(double size, HAlign align) {
    return {DEFAULT_TTF_FONT, size, WHITE_TEXT, DEFAULT_TTF_FILTERS, align};
}

TextStyle titleText(double size, HAlign align) {
    return {BOLD_TTF_FONT, size, ORANGE_TEXT, BOLD_TTF_FILTERS, align};
}

TextStyle signText(double size, HAlign align) {
    // Takes the font of plainText() but the colour and filters of titleText().
    return {DEFAULT_TTF_FONT, size, ORANGE_TEXT, BOLD_TTF_FILTERS, align};
}

TextStyle boldText(double size) {
    return {BOLD_TTF_FONT, size, WHITE_TEXT, DEFAULT_TTF_FILTERS};
}

TextStyle cyberText(double size) {
    return {CYBER_TTF_FONT, size, BLUE_TEXT, CYBER_TTF_FILTERS};
}

} // namespace vrombo
