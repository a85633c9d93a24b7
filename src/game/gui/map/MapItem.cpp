/*
 * Builds a level marker for the state it is given: a locked one gets a base and a lock, an open
 * one its number, stars and a touch handler that sends select. The subclasses differ only in the
 * pictures and text styles they pass as a Look.
 */
#include "game/gui/map/MapItem.h"

#include "game/assets/Embedded.h"
#include "game/gui/common/ScreenArt.h"
#include "game/gui/common/Widgets.h"

#include <fmt/core.h>

namespace vrombo {

namespace {

constexpr LayoutEntry NUMBER_BOX{.x = -25, .y = -24, .w = 50, .h = 48};
constexpr int MAX_STARS = 3;

} // namespace

MapItem::MapItem(const ScreenArt& art, const Level& shown, const Look& look) : level(shown) {
    setPosition(art[fmt::format("item{}", level.id)].position());
    const auto bg_btn = art.addButton(*this, look.base, {}, Press::KeepsStill);
    if (level.state == MarkerState::Locked) {
        art.addImage(*this, "lock");
        // Returning before the touch handler is added is what keeps a locked marker from sending
        // select.
        return;
    }

    const TextStyle& style = level.state == MarkerState::Next ? look.nextNumber : look.finishedNumber;
    addText(*this, NUMBER_BOX, fmt::format("{:02}", level.id + 1), style);
    // A stored value above 3 is cut off, so only the entries star0 to star2 are looked up.
    for (int star = 0; star < std::min(level.stars, MAX_STARS); ++star)
        art.addImage(*this, look.star, art[fmt::format("star{}", star)]);

    // Dragging is not checked here, so a listener on a scrolling map has to tell a tap from a
    // swipe.
    bg_btn->touched.add(scope(), [this](const Touch& touch) {
        if (touch.ended() && !touch.cancelled)
            select.notify();
    });
}

LevelMapItem::LevelMapItem(const ScreenArt& art, const Level& shown) : MapItem(art, shown, look()) {}

MapItem::Look LevelMapItem::look() {
    using namespace Embedded;
    return {.base = "MapItemBase",
            .star = "star1",
            .nextNumber = {BOLD_TTF_FONT, 36, 0xFE8E00, BOLD_TTF_FILTERS},
            .finishedNumber = {BOLD_TTF_FONT, 36, WHITE_TEXT}};
}

CyberLevelMapItem::CyberLevelMapItem(const ScreenArt& art, const Level& shown)
    : MapItem(art, shown,
              {.base = "item", .star = "gear", .nextNumber = cyberText(26), .finishedNumber = cyberText(26)}) {}

} // namespace vrombo
