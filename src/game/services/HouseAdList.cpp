/*
 * Turns the publisher's XML into the ordered rotation of ads. Each child is checked and read on
 * its own, gathered by slot, and then picked out in slot order.
 */
#include "game/services/HouseAdList.h"

#include "base/Text.h"
#include "base/Value.h"
#include "engine/assets/AssetManager.h"
#include "engine/net/Url.h"

#include <map>
#include <optional>

namespace vrombo {
namespace {

const std::string TARGET_ID = "InterstitialAd";

std::optional<HouseAdvertVO> readAd(const XmlElement& xml) {
    // A missing attribute reads as empty, so the check below rejects both cases alike.
    const auto text = [&](std::string_view key) { return std::string(xml.attribute(key).value_or("")); };
    HouseAdvertVO ad{.slotId = text("slotid"), .adurl = text("adurl"), .imgurl = text("imgurl")};
    // The picture loader opens files too, and the list comes from the network.
    if (xml.name != "ad" || ad.slotId.empty() || ad.adurl.empty() || !isWebAddress(ad.imgurl))
        return std::nullopt;
    // Derived from the address alone, so ads with the same picture address share a key.
    ad.textureKey = assetName(ad.imgurl);

    // Text that is no number becomes 0 and does not cost the ad its place.
    const auto number = [&](std::string_view key) { return parseNumber(text(key)).value_or(0); };
    const auto whole = [&](std::string_view key) { return Value(number(key)).integer().value_or(0); };
    ad.updateTime = whole("updatetime");
    ad.hd = text("hd") == "true" || number("hd") != 0;
    ad.x = number("x");
    ad.y = number("y");
    ad.active = whole("active");
    return ad;
}

} // namespace

std::vector<HouseAdvertVO> readHouseAdList(const XmlElement& list) {
    std::map<std::string, HouseAdvertVO> adsBySlot;
    for (const XmlElement& child : list.children)
        if (const auto ad = readAd(child))
            adsBySlot[ad->slotId] = *ad;

    std::vector<HouseAdvertVO> rotation;
    // `extract` gives an empty node at the first missing number, which ends the loop: slots 1, 2
    // and 4 yield 1 and 2, then the fallback if there is one.
    for (int number = 1; const auto slot = adsBySlot.extract(TARGET_ID + std::to_string(number)); ++number)
        rotation.push_back(slot.mapped());
    if (const auto slot = adsBySlot.extract(TARGET_ID + "FallBack"))
        rotation.push_back(slot.mapped());
    return rotation;
}

} // namespace vrombo
