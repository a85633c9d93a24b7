#pragma once

#include "game/gui/map/MapItem.h"

namespace vrombo {

/// What the two level maps share.
class MapGUI : public Sprite {
public:
    /// A marker was chosen; the value is its index, from 0.
    Signal<int> select;

    std::shared_ptr<Button> back_btn;
    std::shared_ptr<Button> race_btn;
    /// The level that the race button plays.
    int maxId = 1;

protected:
    /// Reads the player's progress in a zone of that many levels.
    MapGUI(int zoneId, int levelCount);

    const std::vector<MapItem::Level>& levels() const { return levels_; }

    void addNavigation(const ScreenArt& art);
    static void addRoad(Sprite& parent, std::span<const Vec2> points, const TexturePtr& tile);
    /// Every layout entry named "Dec<picture>_<order>", the lowest order at the bottom.
    static void addDecorations(Sprite& parent, const ScreenArt& art);

private:
    std::vector<MapItem::Level> levels_;
};

} // namespace vrombo
