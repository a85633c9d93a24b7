#pragma once

#include "game/gui/common/ScreenSet.h"

namespace vrombo {

class CarouselView;

/// The bike shop, an overlay for a screen whose origin is the centre of the stage. It loads its art behind the
/// curtain and is empty until then.
class ShopGUI : public Sprite {
public:
    /// Puts a shop on top of `screen` and disposes of it on `close`. A `focusId` of 0 shows the bike in use first.
    static std::shared_ptr<ShopGUI> open(Sprite& screen, int focusId = 0);
    explicit ShopGUI(int focusId);

    /// The back button was pressed.
    Signal<> close;

private:
    void onDispose() override;

    void load();
    void createUI(const ScreenArt& art);
    void addNavigation(const ScreenArt& art);
    void addBikeInfo(const ScreenArt& art);
    void addStarCounter(const ScreenArt& art);
    void addDragArea();

    void updateBikeInfo();
    void updateStars();
    void equip();
    void playVideo();

    int focusId_;
    ScreenSet assets_;
    std::shared_ptr<CarouselView> bikesContainer_;
    std::shared_ptr<Image> owned_;
    std::shared_ptr<Button> buy_btn_;
    std::shared_ptr<TextField> price_txt_;
    std::shared_ptr<Image> p_star_;
    std::shared_ptr<Image> gear_;
    std::shared_ptr<TextField> stars_txt_;
};

} // namespace vrombo
