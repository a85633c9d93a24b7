#pragma once

#include "base/Xml.h"
#include "engine/display/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace vrombo {

/// One of the publisher's promotions of another game.
struct HouseAdvertVO {
    std::string slotId;
    /// The store id of the promoted game.
    std::string adurl;
    /// The http or https address of the picture.
    std::string imgurl;
    /// The name of the picture in its loader.
    std::string textureKey;
    /// Null except while the ad has its turn.
    TexturePtr texture;

    // The service sends these as well; they have no say in what is shown.
    int updateTime = 0;
    bool hd = false;
    double x = 0;
    double y = 0;
    int active = 0;
};

/// The rotation that the publisher's list describes: the numbered interstitial slots from 1 to the first gap, then
/// the fallback. Of two ads in one slot the later counts. An ad that is incomplete, or whose picture is not on the
/// web, is skipped.
std::vector<HouseAdvertVO> readHouseAdList(const XmlElement& list);

} // namespace vrombo
