/*
 * Lays out the main menu around the centre of the stage, with the rider added first and so behind
 * the rest, and opens the shop and the credits itself. play_btn and cyber_btn get no handler here;
 * the owner of the menu connects them. The credits leave a curtain up when they close, which
 * openCredits() has to hide.
 */
#include "game/gui/menu/MenuGUI.h"

#include "engine/skeleton/Armature.h"
#include "game/assets/Embedded.h"
#include "game/data/GameConfig.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/gui/common/Widgets.h"
#include "game/gui/menu/CreditsGUI.h"
#include "game/gui/shop/ShopGUI.h"

namespace vrombo {

namespace {

/// On a narrower screen the dark backdrop of the buttons would cover the rider.
constexpr double MIN_ASPECT_FOR_BACKDROP = 1.49;
constexpr int SHOP_TOUCH_SIZE = 64; // px
constexpr Vec2 VERSION_BOX{32, 14}; // px

} // namespace

MenuGUI::MenuGUI(const ScreenArt& art) {
    setPosition(wholeStageCenter());
    addRider(art);
    // A 3:2 display gives 1.5 and gets the backdrop; a 4:3 one gives 1.33 and does not.
    if (static_cast<double>(GameConfig::DISPLAY_W) / GameConfig::DISPLAY_H >= MIN_ASPECT_FOR_BACKDROP)
        art.addImage(*this, "black_bg", atRight(art["black_bg"]));
    art.addImage(*this, "title", atLeft(art["title"]));

    play_btn = art.addButton(*this, "play_btn", atRight(art["play_btn"]));
    if (art.has("cyber_btn"))
        cyber_btn = art.addButton(*this, "cyber_btn", atRight(art["cyber_btn"]));
    art.addButton(*this, "credits_btn", atLeft(art["credits_btn"]))->pressed.add(scope(), [this] { openCredits(); });
    addShopButton();
    addVersion();
}

void MenuGUI::addRider(const ScreenArt& art) {
    armature_ = art.addArmature(*this, "biker_anim");
    armature_->setPosition(-stageCenter().x - 55, 120);
    armature_->play("biker menu animation");
    // The frame that uses up the delay still leaves the rider standing; the animation advances
    // from the next one on.
    onEnterFrame(scope(), [this](double seconds) {
        if (dbDelay_ > 0)
            dbDelay_ -= seconds;
        else
            armature_->advanceTime(seconds);
    });
}

void MenuGUI::addShopButton() {
    const ScreenArt gui = ScreenArt::gui();
    gui.addImage(*this, "top_right_bg", atRight(gui["top_right_bg"]));
    const auto shop_btn = gui.addButton(*this, "shop_btn", moved(atRight(gui["shop_btn"]), -15), Press::KeepsStill);
    GraphicUtil::addQuad(*shop_btn, false, 0xFF0000, 0, SHOP_TOUCH_SIZE, SHOP_TOUCH_SIZE);
    shop_btn->pressed.add(scope(), [this] { ShopGUI::open(*this); });
}

void MenuGUI::addVersion() {
    // Counted from the centre, half the stage is its bottom right corner: a stageCenter() of (400,
    // 240) puts the box at (368, 226).
    const Vec2 corner = stageCenter() - VERSION_BOX;
    addText(*this, {.x = corner.x, .y = corner.y, .w = VERSION_BOX.x, .h = VERSION_BOX.y}, GameConfig::APP_VERSION,
            {.fontName = Embedded::DEFAULT_TTF_FONT, .fontSize = 10, .hAlign = HAlign::Right});
}

void MenuGUI::openCredits() {
    CreditsGUI& credits = *add<CreditsGUI>();
    // The overlay is removed before the curtain goes, so that the player sees only the menu behind
    // it.
    credits.close.add(scope(), [&credits] {
        credits.dispose();
        SmallPreloader::instance().hide();
    });
}

} // namespace vrombo
