/*
 * Decides when banners and interstitials may appear and passes the work on to the two ad services.
 * `init` must come first, since the show calls do nothing before it.
 */
#include "game/services/AdManager.h"

#include "engine/app/Device.h"
#include "game/services/AdColonyManager.h"
#include "game/services/AdMobManager.h"

namespace vrombo {

AdManager& AdManager::instance() {
    static AdManager manager;
    return manager;
}

void AdManager::init() {
    if (std::exchange(inited_, true))
        return;
    AdColonyManager::instance().init();
    // The lambda reads the member when an ad closes, so this one registration serves each later
    // interstitial.
    AdMobManager::instance().init([this] { interstitialCallback_.fire(); });
}

void AdManager::showBanner() {
    if (!inited_)
        return;
    // The first call requests the banner; later ones merely make it visible again.
    if (std::exchange(hasBanner_, true))
        AdMobManager::instance().setBannerVisible(true);
    else
        AdMobManager::instance().requestBanner();
}

void AdManager::hideBanner() {
    if (hasBanner_)
        AdMobManager::instance().setBannerVisible(false);
}

bool AdManager::showInterstitial(const Scope& owner, std::function<void()> callback) {
    const auto now = static_cast<double>(device().milliseconds());
    const double secondsSinceLast = (now - lastInterstitialTime_) / 1000;
    // With the last ad at 5000 ms, a call at 6000 is refused and one at 6001 passes. The service
    // is asked last because asking may open an ad or start a download.
    if (!inited_ || secondsSinceLast <= INTERSTITIAL_INTERVAL || !AdMobManager::instance().showInterstitialAd())
        return false;
    lastInterstitialTime_ = now;
    interstitialCallback_ = {owner, std::move(callback)};
    return true;
}

} // namespace vrombo
