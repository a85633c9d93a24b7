/*
 * Builds a full-screen ad from a dimmer, a picture and a close button, and ends it on a tap. A
 * subclass calls `present` first and `showPicture` after it, because the picture's place among the
 * children depends on the dimmer. Both taps run the subclass's hook and then `close`, which brings
 * the banner back.
 */
#include "game/services/AdOverlay.h"

#include "engine/app/Device.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/tween/Tween.h"
#include "game/assets/AssetsStorage.h"
#include "game/data/GameConfig.h"
#include "game/services/AdManager.h"

#include <algorithm>

namespace vrombo {
namespace {

constexpr double DIMMER_ALPHA = 0.8;
constexpr double GROW_TIME = 0.5; // s
constexpr double GROW_START_SCALE = 0.1;
constexpr double CLOSE_MARGIN = 8; // px from the top and right edges
constexpr double CLOSE_REACH = 40; // px by which the touch area is larger than the close picture

Vec2 stageSize() {
    return {static_cast<double>(GameConfig::GAME_W), GameConfig::GAME_H};
}

} // namespace

void AdOverlay::present() {
    const Vec2 size = stageSize();
    // `shared_from_this` needs an overlay that a `shared_ptr` already owns, so this cannot be
    // called from a constructor.
    device().stage().addChild(shared_from_this());
    // The origin sits at the stage centre, so the children's coordinates run from minus half to
    // plus half the stage size.
    setPosition(size.x / 2, size.y / 2);

    const auto dimmer = add<Quad>(size.x, size.y, 0x000000);
    dimmer->centerPivot();
    dimmer->alpha = DIMMER_ALPHA;
    addCloseButton();
    AdManager::instance().hideBanner();
}

void AdOverlay::addCloseButton() {
    // On an 800 by 600 stage the corner is (400, -300). A close picture 40 wide then starts at x
    // 352, and its touch area, 80 wide, at x 320.
    const Vec2 corner{stageSize().x / 2, -stageSize().y / 2};
    const auto closeBtn = add<Image>(AssetsStorage::guiAssets->getTexture("close"));
    closeBtn->setPosition(corner.x - closeBtn->width() - CLOSE_MARGIN, corner.y + CLOSE_MARGIN);

    const auto closeQuad = add<Quad>(closeBtn->width() + CLOSE_REACH, closeBtn->height() + CLOSE_REACH, 0xFF0000);
    // Not seen; it only gives the finger a larger target than the picture.
    closeQuad->alpha = 0;
    closeQuad->setPosition(corner.x - closeQuad->width(), corner.y);
    closeQuad->onTouchBegan(scope(), [this] {
        onCloseTapped();
        close();
    });
}

void AdOverlay::showPicture(TexturePtr texture) {
    // Measured before the texture is moved away. On an 800 by 600 stage a 1600 by 600 picture gets
    // min(0.5, 1, 1) = 0.5, and a 400 by 300 one stays at 1.
    const double fit = std::min({stageSize().x / texture->width(), stageSize().y / texture->height(), 1.0});
    const auto picture = std::make_shared<Image>(std::move(texture));
    addChildAt(picture, 1); // above the dimmer, below the close button
    picture->centerPivot();
    picture->setScale(GROW_START_SCALE);
    picture->alpha = 0;
    tween(*picture, GROW_TIME).scale(fit).alpha(1);
    picture->onTouchBegan(scope(), [this] {
        onPictureTapped();
        close();
    });
}

void AdOverlay::close() {
    dispose();
    AdManager::instance().showBanner();
}

} // namespace vrombo
