/*
 * Turns the stored results of a zone into the level list that a map draws, and provides builders
 * for buttons, road and scenery. The constructor reads the inventory once, so the levels and maxId
 * are a snapshot that later results do not change.
 */
#include "game/gui/map/MapGUI.h"

#include "base/Text.h"
#include "engine/display/Shape.h"
#include "game/data/Inventory.h"
#include "game/gui/common/ScreenArt.h"
#include "game/gui/common/Widgets.h"

namespace vrombo {

MapGUI::MapGUI(int zoneId, int levelCount) {
    setPosition(wholeStageCenter());

    std::vector<std::optional<int>> results;
    for (int raceId = 1; raceId <= levelCount; ++raceId)
        results.push_back(Inventory::instance().getRaceResult(zoneId, raceId));
    const MapProgress progress = mapProgress(results);
    for (std::size_t i = 0; i < results.size(); ++i)
        levels_.push_back({static_cast<int>(i), progress.markers[i], results[i].value_or(0)});
    // With every level finished, next is 0 and the race button falls back to the last level.
    maxId = progress.next != 0 ? progress.next : levelCount;
}

void MapGUI::addNavigation(const ScreenArt& art) {
    back_btn = art.addButton(*this, "back_btn", atLeft(art["back_btn"]));
    race_btn = art.addButton(*this, "back_btn", atRight(art["race_btn"]));
    race_btn->scaleX = -1;
}

void MapGUI::addRoad(Sprite& parent, std::span<const Vec2> points, const TexturePtr& tile) {
    const auto road = parent.add<Shape>();
    road->stroke(points, tile);
    road->touchable = false;
}

// An entry DecTree_3 shows the picture DecTree at the place of DecTree_3, so one picture can stand
// in several places. Entries of equal order are all kept, and an order that cannot be parsed
// counts as 0.
void MapGUI::addDecorations(Sprite& parent, const ScreenArt& art) {
    std::multimap<double, std::string_view> byOrder;
    for (const auto& entry : art.layout().entries) {
        const std::string_view element = entry.first;
        if (element.starts_with("Dec"))
            byOrder.emplace(parseNumber(element.substr(element.find('_') + 1)).value_or(0), element);
    }
    for (const auto& [order, element] : byOrder)
        art.addImage(parent, element.substr(0, element.find('_')), art[element]);
}

} // namespace vrombo
