/*
 * Fetches the list of house ads, deals them out in rotation and keeps their pictures. After
 * `ready`, `getAd` picks an ad, `loadImage` fetches its picture, and `loaded` tells that it can be
 * shown. Ads are handed out as pointers into `adverts_`, so that vector is filled once and not
 * changed in size afterwards.
 */
#include "game/services/HouseAdManager.h"

#include "base/Log.h"
#include "engine/app/Device.h"
#include "framework/net/SafeURLLoader.h"
#include "game/data/Product.h"
#include "game/services/HouseAdInterstitial.h"

#include <utility>

namespace vrombo {
namespace {

/// This game's number at the publisher.
constexpr const char* GAME_NUMBER = "18";

} // namespace

HouseAdManager& HouseAdManager::instance() {
    static HouseAdManager manager;
    return manager;
}

void HouseAdManager::init() {
    const std::string& advertURL = Product::instance().houseAdUrl;
    // `listed_` is set by a reply, not by the request, so after a failed request another call
    // tries again.
    if (listed_ || advertURL.empty())
        return;
    const auto onList = [this](const SafeXMLLoader& loader) {
        if (std::exchange(listed_, true))
            return; // a second request that was already under way
        // Filled before the signal, so a listener can call `getAd` right away.
        adverts_ = readHouseAdList(*loader.xml());
        ready.notify();
    };
    const auto onError = [](const SafeXMLLoader& loader) { logError("no house ads: {}", *loader.error()); };
    SafeXMLLoader::load(listRequest_, advertURL + GAME_NUMBER, onList, onError);
}

HouseAdvertVO* HouseAdManager::getAd() {
    if (adverts_.empty())
        return nullptr;
    // The position keeps counting and the remainder wraps it: with three ads, position 4 gives
    // index 1, the second ad.
    const auto takeNext = [this] { return &adverts_[advertsPos_++ % adverts_.size()]; };
    HouseAdvertVO* ad = takeNext();
    // An ad for this very game is passed over in favour of the one after it.
    return ad->adurl == Product::instance().storeId ? takeNext() : ad;
}

void HouseAdManager::loadImage(HouseAdvertVO& ad) {
    // Only one ad has its turn, so this also frees the picture of one whose menu left before showing it.
    pictureRequest_.cancel();
    for (HouseAdvertVO& other : adverts_)
        disposeAd(other);

    assets_.enqueue(ad.imgurl);
    // The key is copied because the callback runs later; the picture is then assigned by key, not
    // through `ad`.
    assets_.load(pictureRequest_, [this, key = ad.textureKey] {
        setPicture(key, assets_.getTexture(key));
        loaded.notify();
    });
}

void HouseAdManager::showInterstitial(HouseAdvertVO& ad) {
    if (ad.texture)
        HouseAdInterstitial::open(ad);
}

void HouseAdManager::navigateToAd(HouseAdvertVO& ad) {
    device().openUrl(storePageUrl(ad.adurl));
    disposeAd(ad);
}

void HouseAdManager::disposeAd(HouseAdvertVO& ad) {
    // Both holders must let go: the loader's entry and the pointers in the ads.
    assets_.removeTexture(ad.textureKey);
    setPicture(ad.textureKey, nullptr);
}

// Goes by key, not by ad, so ads that share a picture gain and lose it together.
void HouseAdManager::setPicture(const std::string& textureKey, const TexturePtr& texture) {
    for (HouseAdvertVO& ad : adverts_)
        if (ad.textureKey == textureKey)
            ad.texture = texture;
}

} // namespace vrombo
