/*
 * Makes race pictures and animations from a texture key and a race set. Each function looks up the
 * pivot under the same key as the texture, so callers never pass one.
 */
#include "game/race/world/RacePictures.h"

#include "game/assets/GraphicUtil.h"

namespace vrombo {

std::shared_ptr<Image> makePicture(std::string_view key, AssetsStorage::RaceSet set, Vec2 position) {
    AssetsStorage& assets = AssetsStorage::instance();
    return GraphicUtil::createImage(assets.getByKey(key, set), position, 0, nullptr, assets.pivots[key]);
}

std::shared_ptr<Image> makePicture(std::string_view key, AssetsStorage::RaceSet set, const Params& params) {
    AssetsStorage& assets = AssetsStorage::instance();
    return GraphicUtil::createImageWithObj(assets.getByKey(key, set), params, nullptr, assets.pivots[key]);
}

std::shared_ptr<MovieClip> makeAnimation(std::string_view key, AssetsStorage::RaceSet set, double fps, Vec2 position) {
    AssetsStorage& assets = AssetsStorage::instance();
    auto clip = GraphicUtil::createAnimation(nullptr, assets.getFramesByKey(key, set), fps, true, assets.pivots[key]);
    // There may be no clip, and callers then get null, as `addIvyTips` expects of pictures.
    if (clip)
        clip->setPosition(position);
    return clip;
}

} // namespace vrombo
