/*
 * Plays rewarded videos and turns the bridge's status events into one answer for whoever asked.
 * `init` configures the service and sets `adColony_` only when that works, so a null pointer
 * blocks the calls that follow. `displayAd` stores the handler and starts the video; the answer
 * comes later through `handleAdColonyEvent`.
 */
#include "game/services/AdColonyManager.h"

#include "base/Text.h"
#include "engine/app/Device.h"
#include "game/data/GameConfig.h"
#include "game/data/Inventory.h"
#include "game/data/Product.h"
#include "game/services/ServiceCall.h"

namespace vrombo {
namespace {

// The two platforms take differently written options: for version 1.2, iOS gets "1.2" and the
// other gets "version=1.2,store:google".
AdColonyBridge::Configuration configurationFor(bool ios) {
    const Product::AdColonyIds& ids = ios ? Product::instance().adColonyIos : Product::instance().adColonyAndroid;
    const std::string& version = GameConfig::APP_VERSION;
    return {
        .clientOptions = ios ? version : "version=" + version + ",store:google",
        .appId = ids.appId,
        .rewardedZone = ids.rewardedZone,
    };
}

/// Reads a code such as "AdFinished|true".
bool videoPlayed(std::string_view finishCode) {
    // "AdFinished|true" splits into two parts and counts as played; a code without the second part
    // counts as not played.
    const auto parts = split(finishCode, '|');
    return parts.size() > 1 && parts[1] == "true";
}

} // namespace

AdColonyManager& AdColonyManager::instance() {
    static AdColonyManager manager;
    return manager;
}

void AdColonyManager::init() {
    AdColonyBridge& bridge = *device().bridges().adColony;
    if (!bridge.isSupported()) {
        logDebug("AdColonyManager::init>> not supported");
        return;
    }
    // Listening starts before `configure`, so a status sent during that call is heard too.
    bridge.status.add(scope_, this, &AdColonyManager::handleAdColonyEvent);
    configuration_ = configurationFor(bridge.isIos());
    if (callService("starting the video service", [&] { bridge.configure(configuration_); }))
        adColony_ = &bridge;
}

bool AdColonyManager::isAdAvailable() const {
    if (!adColony_)
        return false;
    const bool available = adColony_->isRewardedVideoAvailable(configuration_.rewardedZone);
    logDebug("AdColonyManager::isAdAvailable>> rewarded {}, plain {}", available,
             adColony_->isVideoAvailable(configuration_.videoZone));
    return available;
}

bool AdColonyManager::displayAd(std::function<void(bool)> handler) {
    if (!isAdAvailable())
        return false;
    // Stored before the video starts, so that the result finds its handler even if it comes at
    // once. If starting fails, the handler is cleared again, as the caller has already been told
    // false.
    currentHandler_ = {scope_, std::move(handler)};
    if (callService("showing a video", [this] { adColony_->showRewardedVideo(configuration_.rewardedZone); }))
        return true;
    currentHandler_ = {};
    return false;
}

bool AdColonyManager::displayAdForStar(const Scope& screen, std::function<void()> onStarAdded) {
    // Two lifetimes are at work: this outer handler is bound to the manager's scope and stores the
    // star, while `tellScreen` is bound to the screen's scope.
    return displayAd([tellScreen = Callback<>(screen, std::move(onStarAdded))](bool granted) {
        if (!granted)
            return;
        Inventory::instance().incStar();
        tellScreen();
    });
}

void AdColonyManager::handleAdColonyEvent(const AdColonyBridge::Status& event) {
    if (event.level != "AdColony")
        return;
    // Codes are matched by the name they contain because more text may follow it.
    // "AdFinished|false" answers false at once; "AdFinished|true" answers nothing here and leaves
    // it to the reward event.
    if (contains(event.code, "AdFinished")) {
        if (!videoPlayed(event.code)) // a video that played is followed by its reward
            currentHandler_.fire(false);
    } else if (contains(event.code, "V4VCReward")) {
        currentHandler_.fire(true);
    } else if (contains(event.code, "AdAvailabilityChange")) {
        logDebug("AdColonyManager::handleAdColonyEvent>> available {}", isAdAvailable());
    }
}

} // namespace vrombo
