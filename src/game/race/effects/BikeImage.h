#pragma once

#include "engine/display/Image.h"
#include "game/assets/AssetsStorage.h"

#include <memory>
#include <string_view>

namespace vrombo {

/// Gives `image` the bike set's picture of that key with its pivot; it stays empty when the set has none.
inline void dressImage(Image& image, std::string_view key) {
    AssetsStorage& assets = AssetsStorage::instance();
    image.setTexture(assets.getByKey(key, AssetsStorage::BIKE));
    image.setPivot(assets.pivots[key]);
    image.touchable = false;
}

inline std::shared_ptr<Image> createBikeImage(std::string_view key) {
    auto image = std::make_shared<Image>(nullptr);
    dressImage(*image, key);
    return image;
}

} // namespace vrombo
