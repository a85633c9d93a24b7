/*
 * Lays out the cyber zone's map in one pass, from the backdrop up to the level markers, navigation
 * and gear count. The caller has to load what enqueueArt() lists before it constructs the screen.
 * A marker passes its level's id on through the map's own select signal.
 */
#include "game/gui/map/CyberLevelMapGUI.h"

#include "game/data/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/RacesData.h"
#include "game/gui/common/ScreenSet.h"
#include "game/gui/common/Widgets.h"
#include "game/gui/map/MapsPoints.h"
#include "game/gui/shop/BikePrices.h"

#include <fmt/core.h>

namespace vrombo {

void CyberLevelMapGUI::enqueueArt(ScreenSet& set) {
    set.enqueue("map", {"cyber_tile.png", "cyber_map.png", "cyber_map.xml", "cyber_map.data"});
    set.enqueue("4", {"Bg0.jpg"});
}

CyberLevelMapGUI::CyberLevelMapGUI(const ScreenArt& art) : MapGUI(GameData::CYBER, RacesData::MAP_CYBER_COUNT) {
    art.addBackdrop(*this, "Bg0");
    addRoad(*this, MapsPoints::CYBER_POINTS, art.texture("cyber_tile"));
    addDecorations(*this, art);
    art.addImage(*this, "gear");
    art.addImage(*this, "biker");
    for (const MapItem::Level& level : levels())
        add<CyberLevelMapItem>(art, level)->select.add(scope(), [this, id = level.id] { select.dispatch(id); });
    addNavigation(art);

    const Inventory& inventory = Inventory::instance();
    // A player who already rides the cyber bike needs no button to equip it.
    if (inventory.skin() != GameData::CYBER_BIKE_ID)
        addEquipButton(art);
    const std::string gears = fmt::format("{}/{}", inventory.getTotalGears(), getPriceValue(GameData::CYBER_BIKE_ID));
    addText(*this, art["gears_txt"], gears, plainText(32, HAlign::Right));
}

void CyberLevelMapGUI::addEquipButton(const ScreenArt& art) {
    Button& buy_btn = *art.addButton(*this, "cyber_bg_btn", art["buy_btn"], Press::KeepsStill);
    GraphicUtil::createLabel(&buy_btn, 118, 38, -6, "EQUIP", cyberText(28));
    buy_btn.pressed.add(scope(), [&buy_btn] {
        equipBike(GameData::CYBER_BIKE_ID);
        // The button goes only if the bike is really available after the press; otherwise it stays
        // for another try.
        buy_btn.visible = !Inventory::instance().isSkinAvailable(GameData::CYBER_BIKE_ID);
    });
}

} // namespace vrombo
