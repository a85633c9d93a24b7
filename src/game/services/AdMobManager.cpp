/*
 * Drives the banner and the interstitials through the native bridge. `adMob_` is set only after a
 * successful start, and the public calls check it first. An interstitial is loaded ahead at start
 * and again after each dismissed screen, so that one is usually ready when asked for.
 */
#include "game/services/AdMobManager.h"

#include "engine/app/Device.h"
#include "engine/bridges/Bridges.h"
#include "game/data/Product.h"
#include "game/services/ServiceCall.h"

namespace vrombo {

AdMobManager& AdMobManager::instance() {
    static AdMobManager manager;
    return manager;
}

void AdMobManager::init(std::function<void()> dismissedCallback) {
    // Must hold a callable: it is invoked without a check, and an empty `std::function` would
    // throw.
    dismissedCallback_ = std::move(dismissedCallback);
    AdMobBridge& bridge = *device().bridges().adMob;
    if (!bridge.isSupported()) {
        logDebug("AdMobManager::init>> not supported");
        return;
    }
    const std::string& bannerUnit = Product::instance().adMob.banner;
    const bool started = callService("starting the ad service", [&] {
        bridge.start(bannerUnit);
        bridge.setBannerUnit(bannerUnit);
    });
    if (!started)
        return;
    // Set before the next two calls, as both go through this pointer.
    adMob_ = &bridge;
    listen();
    loadInterstitial();
}

void AdMobManager::listen() {
    adMob_->adNotReceived.add(scope_, [](const std::string& reason) { logDebug("AdMobManager::onNoAd>> {}", reason); });
    adMob_->adReceived.add(scope_, [] { logDebug("AdMobManager::onAdReceived>>"); });
    adMob_->screenPresented.add(scope_, [] { logDebug("AdMobManager::onScreenPresented>>"); });
    adMob_->leavingApplication.add(scope_, [] { logDebug("AdMobManager::onLeavingApplication>>"); });
    // The caller is told first, then the next interstitial is requested to replace the one just
    // used up. The other listeners only log.
    adMob_->screenDismissed.add(scope_, [this] {
        dismissedCallback_();
        loadInterstitial();
    });
}

void AdMobManager::requestBanner() {
    if (!adMob_)
        return;
    callService("showing the banner", [this] {
        adMob_->showBanner(AdMobBridge::BannerSize::Smart, AdMobBridge::Horizontal::Center,
                           AdMobBridge::Vertical::Bottom);
    });
}

void AdMobManager::setBannerVisible(bool visible) {
    if (adMob_)
        callService("switching the banner", [&] { adMob_->setBannerVisible(visible); });
}

bool AdMobManager::showInterstitialAd() {
    if (!adMob_)
        return false;
    // A true result means that the show call went through. With nothing loaded the answer is false
    // at once, without waiting for the download, so a later call can find the ad ready.
    if (adMob_->isInterstitialLoaded())
        return callService("showing an interstitial", [this] { adMob_->showInterstitial(); });
    loadInterstitial();
    return false;
}

void AdMobManager::loadInterstitial() {
    callService("loading an interstitial",
                [this] { adMob_->loadInterstitial(Product::instance().adMob.interstitial); });
}

} // namespace vrombo
