/*
 * Turns "data/product.json" into one shared Product. The first call of instance() reads the file
 * and parses it, and fromValue() then fetches each setting by its dotted path through textAt(),
 * stopping at the first that is no text.
 */
#include "game/data/Product.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/app/Device.h"
#include "engine/net/Url.h"
#include "game/data/ErrorContext.h"

namespace vrombo {
namespace {

Product readProduct(const std::filesystem::path& file) {
    const std::string text = readTextFile(file);
    // Parsing and picking out the settings both run inside within(), so that an Error from either
    // gets the file's path.
    return within(file.string(), [&] { return Product::fromValue(parseJson(text)); });
}

/// The text at a path such as "adMob.banner".
std::string textAt(const Value& settings, std::string_view path) {
    const Value* value = &settings;
    // Each key steps one object deeper: "adMob.banner" goes from the root to "adMob" and then to
    // its "banner".
    for (const std::string_view key : split(path, '.'))
        value = &(*value)[key];
    const auto* text = value->get<std::string>();
    // The message gives the whole path, since a last key such as "appId" occurs under both
    // platforms.
    if (!text)
        throw Error("\"{}\" must be a text", path);
    return *text;
}

} // namespace

Product& Product::instance() {
    // Built once, on the first call. If reading throws, the static stays uninitialised and the
    // next call tries again.
    static Product product = readProduct(device().appDir() / "data/product.json");
    return product;
}

Product Product::fromValue(const Value& settings) {
    const auto text = [&](std::string_view path) { return textAt(settings, path); };
    Product product;
    product.storeId = text("storeId");
    product.houseAdUrl = text("houseAdUrl");
    product.trackingId = text("trackingId");
    product.adMob = {text("adMob.banner"), text("adMob.interstitial")};
    product.adColonyAndroid = {text("adColony.android.appId"), text("adColony.android.rewardedZone")};
    product.adColonyIos = {text("adColony.ios.appId"), text("adColony.ios.rewardedZone")};

    Links& links = product.links;
    links.makerSite = text("links.makerSite");
    links.partnerSite = text("links.partnerSite");
    links.makerSocial = {text("links.makerSocial1"), text("links.makerSocial2"), text("links.makerSocial3")};
    links.publisherSocial = {text("links.publisherSocial1"), text("links.publisherSocial2")};
    links.privacy = text("links.privacy");

    product.credits = {text("credits.ceo"), text("credits.coding"), text("credits.art"), text("credits.gameDesign"),
                       text("credits.menuSong")};
    return product;
}

std::string storePageUrl(std::string_view storeId) {
    // Encoding keeps a character such as "&" in the id from starting another parameter.
    return "market://details?id=" + percentEncode(storeId);
}

} // namespace vrombo
