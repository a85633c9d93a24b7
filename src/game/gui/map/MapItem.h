#pragma once

#include "game/assets/GraphicUtil.h"
#include "game/gui/map/MapProgress.h"

namespace vrombo {

class ScreenArt;

/// The marker of one level on a map.
class MapItem : public Sprite {
public:
    struct Level {
        int id = 0; ///< from 0
        MarkerState state = MarkerState::Locked;
        int stars = 0;
    };

    const Level level;

    /// A touch on the marker has ended. Never sent by a locked one.
    Signal<> select;

protected:
    struct Look {
        std::string_view base;
        std::string_view star;
        TextStyle nextNumber;
        TextStyle finishedNumber;
    };

    MapItem(const ScreenArt& art, const Level& shown, const Look& look);
};

class LevelMapItem : public MapItem {
public:
    LevelMapItem(const ScreenArt& art, const Level& shown);

private:
    static Look look();
};

class CyberLevelMapItem : public MapItem {
public:
    CyberLevelMapItem(const ScreenArt& art, const Level& shown);
};

} // namespace vrombo
