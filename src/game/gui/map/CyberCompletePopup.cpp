/*
 * Loads the art of the cyber map, then builds the pictures, texts and two buttons and shows the
 * dialog. Both answers end in the caller's callback, but EQUIP puts the cyber bike on first, so
 * the callback already runs with that done.
 */
#include "game/gui/map/CyberCompletePopup.h"

#include "game/data/GameData.h"
#include "game/gui/map/CyberLevelMapGUI.h"
#include "game/gui/shop/BikePrices.h"

#include <fmt/core.h>

namespace vrombo {

CyberCompletePopup::CyberCompletePopup(Callback<> callback) : callback_(std::move(callback)) {
    bg().scaleY = 2.5;
    bg().y -= 50;
    CyberLevelMapGUI::enqueueArt(assets_);
    assets_.load(scope(), [this](const ScreenArt& art) {
        addControls(art);
        show();
    });
}

void CyberCompletePopup::onDispose() {
    assets_.dispose();
}

void CyberCompletePopup::addControls(const ScreenArt& art) {
    art.addImage(controls(), "Dec1", art["island"]);
    art.addImage(controls(), "gear", art["gear_event"]);
    art.addImage(controls(), "biker", art["biker_event"]);

    const auto ok_btn = art.addButton(controls(), "cyber_bg_btn", art["equip_btn"], Press::KeepsStill);
    // Both buttons share one layout entry; OK takes the mirrored place, so an x of 120 becomes
    // -120.
    ok_btn->x = -ok_btn->x;
    GraphicUtil::createLabel(ok_btn.get(), 52, 38, -6, "OK", cyberText(32));
    answerWith(*ok_btn, callback_);

    const auto equip_btn = art.addButton(controls(), "cyber_bg_btn", art["equip_btn"], Press::KeepsStill);
    GraphicUtil::createLabel(equip_btn.get(), 118, 38, -6, "EQUIP", cyberText(32));
    answerWith(*equip_btn, [this] {
        equipBike(GameData::CYBER_BIKE_ID);
        callback_();
    });

    TextStyle message = cyberText(22);
    message.filters = {};
    // The price fills both halves, so a price of 30 reads "30/30" however many gears the player
    // has.
    const std::string gears = fmt::format("{0}/{0}", getPriceValue(GameData::CYBER_BIKE_ID));
    addText(controls(), art["win_txt"], "YOU WIN!", cyberText(62));
    addText(controls(), art["info_txt"], "CYBER BIKE UNLOCKED", message);
    addText(controls(), art["gears_event_txt"], gears, plainText(34));
}

} // namespace vrombo
