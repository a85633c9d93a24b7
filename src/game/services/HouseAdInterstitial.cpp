/*
 * Shows one house ad and hands its taps to `HouseAdManager`, which lets go of the picture either
 * way. The ad is held by reference and must outlive the overlay.
 */
#include "game/services/HouseAdInterstitial.h"

#include "game/services/HouseAdManager.h"

namespace vrombo {

void HouseAdInterstitial::open(HouseAdvertVO& ad) {
    const auto overlay = std::make_shared<HouseAdInterstitial>(ad);
    overlay->present();
    overlay->showPicture(ad.texture);
}

void HouseAdInterstitial::onPictureTapped() {
    HouseAdManager::instance().navigateToAd(ad_);
}

void HouseAdInterstitial::onCloseTapped() {
    HouseAdManager::instance().disposeAd(ad_);
}

} // namespace vrombo
