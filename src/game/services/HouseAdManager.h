#pragma once

#include "base/Signal.h"
#include "engine/assets/AssetManager.h"
#include "game/services/HouseAdList.h"

namespace vrombo {

/// Fetches the publisher's house ads once per launch and hands them out in turn. The menu uses it through a
/// `HouseAdTurn`.
class HouseAdManager {
public:
    static HouseAdManager& instance();

    /// Requests the list, unless the product has no house-ad address or the list has been read already.
    void init();

    /// The next ad of the rotation, valid for the whole run; null while the rotation is empty.
    HouseAdvertVO* getAd();

    /// Downloads the ad's picture, in place of any download still under way; `loaded` follows, also after a failure.
    void loadImage(HouseAdvertVO& ad);
    /// Opens the overlay; an ad without a picture is not shown.
    void showInterstitial(HouseAdvertVO& ad);
    /// Opens the promoted game's store page and lets go of the picture.
    void navigateToAd(HouseAdvertVO& ad);
    /// Lets go of the picture, for every ad that shares it. It is downloaded again at the next turn.
    void disposeAd(HouseAdvertVO& ad);

    /// The list has been read, though it may have held no ad. Never sent when the request fails.
    Signal<> ready;
    Signal<> loaded;

private:
    HouseAdManager() = default;
    void setPicture(const std::string& textureKey, const TexturePtr& texture);

    std::vector<HouseAdvertVO> adverts_;
    /// Set once the list has been read: the menu's turn and the overlay hold on to its ads.
    bool listed_ = false;
    std::size_t advertsPos_ = 0;
    AssetManager assets_;
    Scope listRequest_;
    Scope pictureRequest_;
};

} // namespace vrombo
