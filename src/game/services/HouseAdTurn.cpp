#include "game/services/HouseAdTurn.h"

#include "game/services/HouseAdManager.h"

namespace vrombo {

HouseAdTurn::HouseAdTurn() {
    if (!takeAd())
        HouseAdManager::instance().ready.addOnce(scope_, [this] { takeAd(); });
}

bool HouseAdTurn::takeAd() {
    HouseAdManager& manager = HouseAdManager::instance();
    ad_ = manager.getAd();
    if (!ad_)
        return false;
    manager.loaded.addOnce(scope_, [this] {
        pictureReady_ = true;
        openWhenReady();
    });
    manager.loadImage(*ad_);
    return true;
}

void HouseAdTurn::menuIsReady() {
    menuReady_ = true;
    openWhenReady();
}

void HouseAdTurn::openWhenReady() {
    if (ad_ && pictureReady_ && menuReady_)
        HouseAdManager::instance().showInterstitial(*std::exchange(ad_, nullptr));
}

} // namespace vrombo
