#pragma once

#include "game/gui/map/MapGUI.h"

#include <map>

namespace vrombo {

class LockButton;
class ScreenSet;
class SwipeLayer;

/// The map of the campaign: five worlds side by side, with a gate before each closed one.
class LevelMapGUI : public MapGUI {
public:
    static void enqueueArt(ScreenSet& set);
    explicit LevelMapGUI(const ScreenArt& art);

    std::shared_ptr<Button> cyber_btn;

private:
    struct Gate {
        std::shared_ptr<Image> image;
        std::shared_ptr<LockButton> button;
    };

    void addScenery(const ScreenArt& art);
    void addMarkers(const ScreenArt& art);
    void addGate(const ScreenArt& art, int world);
    void addVeil(const ScreenArt& art);
    void addControls(const ScreenArt& art);
    void showNextLevel(const ScreenArt& art);

    void tapGate(int world);
    void placeVeil();
    void updateStars();

    std::shared_ptr<SwipeLayer> map_;
    /// Those that are still closed, by world.
    std::map<int, Gate> gates_;
    /// Greys out, and keeps touches from, all that lies behind the first closed gate.
    std::shared_ptr<Sprite> lockedShape_;
    std::shared_ptr<TextField> stars_txt_;
};

} // namespace vrombo
