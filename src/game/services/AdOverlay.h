#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

namespace vrombo {

/// What the game's own full-screen ads share: a dimmer that takes every touch, a picture and a close button.
/// The banner is hidden while one is up.
class AdOverlay : public Sprite {
protected:
    /// Goes on the stage, above every screen.
    void present();
    /// The picture grows into place, as large as fits but never enlarged.
    void showPicture(TexturePtr texture);
    void close();

    /// Either is followed by `close`.
    virtual void onPictureTapped() = 0;
    virtual void onCloseTapped() {}

private:
    void addCloseButton();
};

} // namespace vrombo
