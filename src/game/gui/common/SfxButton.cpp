/*
 * Keeps one sound button that screens borrow in turn. show() hangs it on a screen and hide() takes
 * it off again. A touch advances the shared sound state, and showMode() then makes the matching
 * picture visible.
 */
#include "game/gui/common/SfxButton.h"

#include "game/assets/AssetsStorage.h"
#include "game/gui/common/ScreenArt.h"
#include "game/sounds/SoundStates.h"

namespace vrombo {

SfxButton& SfxButton::instance() {
    // The static pointer keeps the button alive between screens, and shared ownership is what
    // shared_from_this() in show() needs.
    static const auto button = std::make_shared<SfxButton>();
    return *button;
}

SfxButton::SfxButton() {
    const ScreenArt gui = ScreenArt::gui();
    const LayoutEntry& plate = gui["btn_bg"];
    bg_ = GraphicUtil::createImageWithLayout(AssetsStorage::DEFAULT_BTN_BG_TEXTURE, this, {},
                                             {.y = 8, .w = plate.w, .h = plate.h}, false);
    bg_->centerPivot();
    tracks_on_ = gui.addImage(*this, "tracks_on", {});
    sfx_on_ = gui.addImage(*this, "sfx_on", {});
    mute_ = gui.addImage(*this, "mute", {});
    GraphicUtil::addQuad(*this, true, 0xFF0000, 0);
    visible = false;

    onTouchBegan(scope(), [this] {
        SoundStates::instance().nextState();
        showMode();
    });
}

void SfxButton::show(Vec2 position, Sprite& screen, Plate plate) {
    setPosition(position);
    screen.addChild(shared_from_this());
    bg_->visible = plate == Plate::Shown;
    visible = true;
    showMode();
}

void SfxButton::hide() {
    visible = false;
    removeFromParent();
}

void SfxButton::showMode() {
    const int mode = SoundStates::instance().state();
    tracks_on_->visible = mode == SoundStates::MUSIC_AND_EFFECTS;
    sfx_on_->visible = mode == SoundStates::EFFECTS_ONLY;
    // Any state but the two above counts as mute, so exactly one of the three pictures is visible.
    mute_->visible = !tracks_on_->visible && !sfx_on_->visible;
}

} // namespace vrombo
