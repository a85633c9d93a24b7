#pragma once

#include "game/assets/GraphicUtil.h"
#include "game/race/world/HostedGUI.h"

#include <array>

namespace vrombo {

class BikeAdvert;
class ScreenArt;
class ShopGUI;

/// The results of a finished race. It opens the shop by itself; Next and Exit are up to the post-race state.
class FinishGUI : public HostedFinishGUI {
public:
    /// Needs the GUI set and the universal set.
    FinishGUI();

    std::shared_ptr<Button> exit_btn;
    std::shared_ptr<Button> next_btn;

    /// The screen takes no touches until its advert is there.
    void setup() override;
    void hide() override;

    /// Keeps the screen from taking touches while `held`, whether or not its advert has come meanwhile. Each showing
    /// starts without a hold.
    void holdTouches(bool held);

private:
    /// In the order in which they are earned.
    struct Star {
        std::shared_ptr<Image> place;
        std::shared_ptr<Image> image;
        std::shared_ptr<TextField> targetTime;
        Vec2 scale;
    };

    void addStars(const ScreenArt& art);
    void addBadge(const ScreenArt& art);

    void showTargetTimes(std::string_view prizes);
    void showStars(int earned);
    void dropStar(const Star& star, double delay);
    void shake();
    void showBadge(std::string_view time, double delay);
    void takeTouchesWhenFree();

    std::array<Star, 3> stars_;
    std::shared_ptr<Sprite> improved_mc_;
    Vec2 badgePlace_;
    std::shared_ptr<TextField> improved_txt_;
    std::shared_ptr<TextField> title_txt_;
    std::shared_ptr<TextField> time_txt_;
    std::shared_ptr<BikeAdvert> advert_;
    std::weak_ptr<ShopGUI> shop_;
    bool advertLoading_ = false;
    bool held_ = false;
    /// Owns the delayed steps of one showing.
    Scope showing_;
};

} // namespace vrombo
