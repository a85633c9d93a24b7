#include "game/services/HouseAdList.h"

#include "engine/assets/AssetManager.h"
#include "engine/net/Url.h"

#include <map>
#include <optional>

namespace vrombo {
namespace {

const std::string TARGET_ID = "InterstitialAd";

std::optional<HouseAdvertVO> readAd(const XmlElement& xml) {
    const auto text = [&](std::string_view key) { return std::string(xml.attribute(key).value_or("")); };
    HouseAdvertVO ad{.slotId = text("slotid"), .adurl = text("adurl"), .imgurl = text("imgurl")};
    // The picture loader opens files too, and the list comes from the network.
    if (xml.name != "ad" || ad.slotId.empty() || ad.adurl.empty() || !isWebAddress(ad.imgurl))
        return std::nullopt;
    ad.textureKey = assetName(ad.imgurl);
    return ad;
}

} // namespace

std::vector<HouseAdvertVO> readHouseAdList(const XmlElement& list) {
    std::map<std::string, HouseAdvertVO> adsBySlot;
    for (const XmlElement& child : list.children)
        if (const auto ad = readAd(child))
            adsBySlot[ad->slotId] = *ad;

    std::vector<HouseAdvertVO> rotation;
    for (int number = 1; const auto slot = adsBySlot.extract(TARGET_ID + std::to_string(number)); ++number)
        rotation.push_back(slot.mapped());
    if (const auto slot = adsBySlot.extract(TARGET_ID + "FallBack"))
        rotation.push_back(slot.mapped());
    return rotation;
}

} // namespace vrombo
