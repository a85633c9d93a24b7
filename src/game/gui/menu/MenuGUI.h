#pragma once

#include "engine/display/Button.h"

namespace vrombo {

class Armature;
class ScreenArt;

/// The main menu. It opens the shop and the credits by itself; Play and the cyber zone are up to its state.
class MenuGUI : public Sprite {
public:
    explicit MenuGUI(const ScreenArt& art);

    std::shared_ptr<Button> play_btn;
    /// Null when the art has no such button.
    std::shared_ptr<Button> cyber_btn;

private:
    void addRider(const ScreenArt& art);
    void addShopButton();
    void addVersion();
    void openCredits();

    std::shared_ptr<Armature> armature_;
    double dbDelay_ = 1; ///< s until the rider starts to move
};

} // namespace vrombo
