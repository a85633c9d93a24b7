/*
 * Fills an overlay with a carousel of bikes and keeps the labels in step with the bike it shows:
 * in use or to be equipped, and the price while it is locked. The constructor only raises the
 * preloader; its callback loads the art, and the loaded art builds the widgets. From then on the
 * carousel knows which bike is shown and the inventory which are available and in use, and the
 * labels are rewritten from both.
 */
#include "game/gui/shop/ShopGUI.h"

#include "game/data/GameConfig.h"
#include "game/data/Inventory.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/gui/common/VideoOffer.h"
#include "game/gui/common/Widgets.h"
#include "game/gui/shop/BikePrices.h"
#include "game/gui/shop/CarouselView.h"
#include "game/services/AdColonyManager.h"

namespace vrombo {

namespace {

constexpr Vec2 CAROUSEL_PLACE{0, 90};
constexpr Vec2 DRAG_AREA{538, 226}; // px, on a stage of the design width

TextStyle fromTopLeft(TextStyle style) {
    style.hAlign = HAlign::Left;
    style.vAlign = VAlign::Top;
    return style;
}

} // namespace

std::shared_ptr<ShopGUI> ShopGUI::open(Sprite& screen, int focusId) {
    auto shop = screen.add<ShopGUI>(focusId);
    // The slot captures a plain reference: it is stored in the shop's own signal, and a shared
    // pointer there would keep the shop alive through itself.
    shop->close.add(screen.scope(), [&opened = *shop] { opened.dispose(); });
    return shop;
}

ShopGUI::ShopGUI(int focusId) : focusId_(focusId) {
    SmallPreloader::instance().show(scope(), [this] { load(); });
}

void ShopGUI::onDispose() {
    assets_.dispose();
}

void ShopGUI::load() {
    assets_.enqueue("shop", {"bg.jpg", "shop.png", "shop.xml", "shop.data", "vura_duvov_head.pex"});
    assets_.load(scope(), [this](const ScreenArt& art) {
        createUI(art);
        SmallPreloader::instance().hide();
    });
}

void ShopGUI::createUI(const ScreenArt& art) {
    art.addBackdrop(*this, "bg");
    // The carousel has to exist before `addBikeInfo`, which ends by asking it for its current
    // bike.
    bikesContainer_ = add<CarouselView>(art, focusId_ > 0 ? focusId_ : Inventory::instance().skin());
    bikesContainer_->setPosition(CAROUSEL_PLACE);
    bikesContainer_->changed.add(scope(), [this] { updateBikeInfo(); });

    addNavigation(art);
    addBikeInfo(art);
    addStarCounter(art);
    addText(*this, art["title"], "Bike Shop", fromTopLeft(titleText(54)));
    addDragArea();
}

void ShopGUI::addNavigation(const ScreenArt& art) {
    addBackButton(*this, atLeft(art["back_btn"]))->pressed.add(scope(), [this] { close.notify(); });

    const auto left_arrow_btn =
        art.addButton(*this, "left_arrow_btn", atLeft(art["left_arrow_btn"]), Press::KeepsStill);
    left_arrow_btn->pressed.add(scope(), [this] { bikesContainer_->step(-1); });

    // The left arrow's picture stands at the right arrow's place, and the negative `scaleX`
    // mirrors it.
    const auto right_arrow_btn =
        art.addButton(*this, "left_arrow_btn", atRight(art["right_arrow_btn"]), Press::KeepsStill);
    right_arrow_btn->scaleX = -1;
    right_arrow_btn->pressed.add(scope(), [this] { bikesContainer_->step(1); });
}

void ShopGUI::addBikeInfo(const ScreenArt& art) {
    owned_ = art.addImage(*this, "owned");
    // The button takes the exact rectangle of the "owned" picture, since `updateBikeInfo` shows
    // one of the two and hides the other.
    buy_btn_ = addPlainButton(*this, {.x = owned_->x, .y = owned_->y, .w = owned_->width(), .h = owned_->height()});
    GraphicUtil::createLabel(buy_btn_.get(), 106, 50, -8, "EQUIP", boldText(36));
    buy_btn_->pressed.add(scope(), [this] { equip(); });

    p_star_ = art.addImage(*this, "star", art["p_star"]);
    gear_ = art.addImage(*this, "gear");
    price_txt_ = addText(*this, art["price_txt"], "", fromTopLeft(shadowedText(24)));
    updateBikeInfo();
}

void ShopGUI::addStarCounter(const ScreenArt& art) {
    const auto stars_bg = art.addImage(*this, "stars_bg", atRight(art["stars_bg"]));
    stars_bg->touchable = true;
    stars_bg->onTouchBegan(scope(), [this] { offerVideo(*this, [this] { playVideo(); }); });

    art.addImage(*this, "star", atRight(art["star"]));
    stars_txt_ = addText(*this, atRight(art["stars_txt"]), "", shadowedText(28, HAlign::Right));
    updateStars();

    const ScreenArt gui = ScreenArt::gui();
    gui.addImage(*this, "plus_btn", atRight(gui["plus_btn"]));

    const auto video = art.addImage(*this, "video_btn", atRight(art["video_btn"]));
    video->touchable = true;
    video->onTouchBegan(scope(), [this] { playVideo(); });
}

void ShopGUI::addDragArea() {
    // The quad grows by `GUI_DX` on both sides: with 50 it is 538 + 100 = 638 px wide. Alpha 0
    // hides its red; it is there for the touches that drag the carousel.
    const auto navigate_quad = add<Quad>(DRAG_AREA.x + 2 * GameConfig::GUI_DX, DRAG_AREA.y, 0xFF0000);
    navigate_quad->alpha = 0;
    navigate_quad->centerPivot();
    navigate_quad->y = -18;
    navigate_quad->touched.add(scope(), [this](const Touch& touch) { bikesContainer_->follow(touch); });
}

// Needs the widgets of `addBikeInfo`. A locked bike at 30 stars gives "Price:" with 30 on the next
// line, and the star; an available one gets an empty text and neither icon.
void ShopGUI::updateBikeInfo() {
    const Inventory& inventory = Inventory::instance();
    const int bike = bikesContainer_->bikeSkinId();
    owned_->visible = bike == inventory.skin();
    buy_btn_->visible = !owned_->visible;

    const bool locked = !inventory.isSkinAvailable(bike);
    const BikePrice price = priceOf(bike);
    price_txt_->setText(locked ? "Price:\n      " + std::to_string(price.value) : ""); // the blanks clear the icon
    p_star_->visible = locked && price.type == Currency::Stars;
    gear_->visible = locked && price.type == Currency::Gears;
}

void ShopGUI::updateStars() {
    stars_txt_->setText(std::to_string(Inventory::instance().getTotalStars()));
}

void ShopGUI::equip() {
    equipBike(bikesContainer_->bikeSkinId());
    // Whether `equipBike` worked is read from the inventory: the carousel settles and the labels
    // change only if the shown bike is now the one in use.
    if (Inventory::instance().skin() == bikesContainer_->bikeSkinId()) {
        bikesContainer_->settle();
        updateBikeInfo();
    }
}

void ShopGUI::playVideo() {
    // The counter waits for the callback; a false result leads to the notice instead.
    if (!AdColonyManager::instance().displayAdForStar(scope(), [this] { updateStars(); }))
        reportNoVideo(*this);
}

} // namespace vrombo
