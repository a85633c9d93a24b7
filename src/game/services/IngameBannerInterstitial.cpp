/*
 * Shows a promotion at once when its texture came with it; otherwise loads the picture first and
 * closes the overlay if none arrives.
 */
#include "game/services/IngameBannerInterstitial.h"

namespace vrombo {

IngameBannerInterstitial& IngameBannerInterstitial::open(IngameAdVO vo) {
    const auto overlay = std::make_shared<IngameBannerInterstitial>(std::move(vo));
    // The local pointer ends with this method, so the returned reference stays valid only through
    // the stage's ownership, which begins here.
    overlay->present();
    if (overlay->vo_.texture)
        overlay->showPicture(overlay->vo_.texture);
    else
        overlay->loadPicture();
    return *overlay;
}

void IngameBannerInterstitial::loadPicture() {
    assets_.enqueue(vo_.url);
    assets_.load(scope(), [this] {
        vo_.texture = assets_.getTexture(assetName(vo_.url));
        if (vo_.texture)
            showPicture(vo_.texture);
        else
            close();
    });
}

void IngameBannerInterstitial::onDispose() {
    assets_.dispose();
    vo_.texture.reset();
    select.removeAll();
}

} // namespace vrombo
