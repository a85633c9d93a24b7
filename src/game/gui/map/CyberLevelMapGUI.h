#pragma once

#include "game/gui/map/MapGUI.h"

namespace vrombo {

class ScreenSet;

/// The map of the cyber zone: ten levels on one screen, and the bike that their gears unlock.
class CyberLevelMapGUI : public MapGUI {
public:
    static void enqueueArt(ScreenSet& set);
    explicit CyberLevelMapGUI(const ScreenArt& art);

private:
    void addEquipButton(const ScreenArt& art);
};

} // namespace vrombo
