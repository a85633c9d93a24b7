#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace vrombo {

class ScreenArt;

/// The lock on the gate of a closed world, with the stars that the player has and needs.
class LockButton : public Sprite {
public:
    LockButton(const ScreenArt& art, int world);

    /// The world, from 1 to 4.
    const int id;

    void updateStarsInfo();
    /// For the gate that the player has come up to.
    void inviteTap();

private:
    std::shared_ptr<TextField> lock_stars_txt_;
    std::shared_ptr<TextField> tap_txt_;
};

} // namespace vrombo
