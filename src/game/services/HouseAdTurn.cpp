/*
 * The picture's arrival and the menu's readiness each set a flag and then try to open the ad, so
 * they may come in either order.
 */
#include "game/services/HouseAdTurn.h"

#include "game/services/HouseAdManager.h"

namespace vrombo {

HouseAdTurn::HouseAdTurn() {
    if (!takeAd())
        HouseAdManager::instance().ready.addOnce(scope_, [this] { takeAd(); });
}

bool HouseAdTurn::takeAd() {
    HouseAdManager& manager = HouseAdManager::instance();
    adVO_ = manager.getAd();
    if (!adVO_)
        return false;
    manager.loaded.addOnce(scope_, [this] {
        pictureReady_ = true;
        openWhenReady();
    });
    manager.loadImage(*adVO_);
    return true;
}

void HouseAdTurn::menuIsReady() {
    menuReady_ = true;
    openWhenReady();
}

void HouseAdTurn::openWhenReady() {
    // The exchange clears adVO_ as the ad is handed over, so a later event finds null and cannot
    // open it again.
    if (adVO_ && pictureReady_ && menuReady_)
        HouseAdManager::instance().showInterstitial(*std::exchange(adVO_, nullptr));
}

} // namespace vrombo
