#pragma once

#include "base/Value.h"

#include <array>
#include <string>

namespace vrombo {

/// The product's settings, from "data/product.json": all that a publisher changes without touching the game.
struct Product {
    struct AdMobUnits {
        std::string banner;
        std::string interstitial;
    };

    struct AdColonyIds {
        std::string appId;
        std::string rewardedZone;
    };

    /// The pages that the credits screen opens.
    struct Links {
        std::string makerSite;
        std::string partnerSite;
        /// On the first, second and third social network.
        std::array<std::string, 3> makerSocial;
        /// On the first and second.
        std::array<std::string, 2> publisherSocial;
        std::string privacy;
    };

    struct Credits {
        std::string ceo;
        std::string coding;
        std::string art;
        std::string gameDesign;
        std::string menuSong;
    };

    /// Read from the application directory on first use. Throws an Error that names the file and what is wrong.
    static Product& instance();
    /// Throws an Error that names the first setting that is missing or no text.
    static Product fromValue(const Value& settings);

    /// This game's own id in the store.
    std::string storeId;
    /// The publisher's house-ad service, ending in "/a/ad/"; empty for none.
    std::string houseAdUrl;
    std::string trackingId;
    AdMobUnits adMob;
    AdColonyIds adColonyAndroid;
    AdColonyIds adColonyIos;
    Links links;
    Credits credits;
};

/// The address of a game's page in the store.
std::string storePageUrl(std::string_view storeId);

} // namespace vrombo
