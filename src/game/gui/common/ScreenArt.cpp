/*
 * Builds display objects from the textures, pivots and layout of a loaded set. gui() and race()
 * bind a ScreenArt to the storage's tables; the add methods then look a picture up by name, place
 * it and hang it on the parent. Most pictures go through texture(), which replaces a missing one,
 * whereas a missing skeleton or emitter file throws.
 */
#include "game/gui/common/ScreenArt.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/Armature.h"
#include "game/assets/AssetsStorage.h"
#include "game/gui/common/Widgets.h"

namespace vrombo {

namespace {

constexpr std::string_view HEAD_FLAMES = "vura_duvov_head.pex";

const XmlElement& requireXml(const AssetManager& assets, std::string_view file) {
    const XmlElement* xml = assets.getXml(assetName(file));
    if (!xml)
        throw Error("{} is missing or is not XML", file);
    return *xml;
}

} // namespace

ScreenArt ScreenArt::gui() {
    return {*AssetsStorage::guiAssets, AssetsStorage::guiPivots, AssetsStorage::guiLayout};
}

ScreenArt ScreenArt::race() {
    const AssetsStorage& storage = AssetsStorage::instance();
    return {storage.getAssetsManager(AssetsStorage::UN), storage.pivots, storage.layout};
}

bool ScreenArt::has(std::string_view picture) const {
    return assets_.getTexture(picture) != nullptr;
}

TexturePtr ScreenArt::texture(std::string_view picture) const {
    if (TexturePtr found = assets_.getTexture(picture))
        return found;
    logError("ScreenArt::texture>>the picture \"{}\" is missing", picture);
    // A blank texture of one by one stands in, so that callers still have something to place.
    return Texture::fromBitmap(Bitmap(1, 1));
}

std::shared_ptr<Image> ScreenArt::addImage(Sprite& parent, std::string_view picture) const {
    return addImage(parent, picture, layout_[picture]);
}

std::shared_ptr<Image> ScreenArt::addImage(Sprite& parent, std::string_view picture, const LayoutEntry& place) const {
    return GraphicUtil::createImageWithLayout(texture(picture), &parent, pivot(picture), place, false);
}

std::shared_ptr<Button> ScreenArt::addButton(Sprite& parent, std::string_view picture, const LayoutEntry& place,
                                             Press press) const {
    const TexturePtr up = texture(picture);
    // The same picture for both states keeps the button still under a finger; null leaves it to
    // shrink.
    const TexturePtr down = press == Press::KeepsStill ? up : nullptr;
    return GraphicUtil::createButtonWithLayout(up, down, &parent, pivot(picture), place);
}

void ScreenArt::addBackdrop(Sprite& parent, std::string_view picture) const {
    const auto backdrop = parent.add<Image>(texture(picture));
    backdrop->centerPivot();
    backdrop->setScale(2);
    // The doubled picture is widened only if it is still narrower than the cover. One 400 wide
    // becomes 800: a cover of 962 stretches it to 962, and a cover of 700 leaves it at 800.
    backdrop->setWidth(std::max(backdrop->width(), coverSize().x));
}

std::shared_ptr<Armature> ScreenArt::addArmature(Sprite& parent, std::string_view name) const {
    const SkeletonData skeleton = SkeletonData::parse(requireXml(assets_, "skeleton.xml"));
    // This asks the set directly instead of calling texture(), so a picture that the set lacks
    // reaches the armature as null, with no log entry and no blank.
    const auto pictures = [this](const std::string& picture) -> TexturePtr { return assets_.getTexture(picture); };
    auto armature = parent.add<Armature>(skeleton.armature(name), pictures);
    armature->touchable = false;
    return armature;
}

std::shared_ptr<ParticleSystem> ScreenArt::addHeadFlames(Sprite& parent) const {
    // Emitter and texture share one asset name. Without the emitter this throws; without the
    // texture the flames get the logged blank.
    return parent.add<ParticleSystem>(EmitterConfig::parse(requireXml(assets_, HEAD_FLAMES)),
                                      texture(assetName(HEAD_FLAMES)));
}

} // namespace vrombo
