/*
 * Builds the layer over a running race and switches its parts as the race goes on. The touch
 * controls write straight into the static flags of PlayerController, while pause, restart and
 * revive are only exposed for others to listen to. The pause panel and the revive overlay are made
 * once and then added or removed as children, and the process methods and showPause() show or hide
 * the controls to match. setup() brings all this back to the state of a fresh race.
 */
#include "game/gui/ingame/InGameGUI.h"

#include "engine/tween/Tween.h"
#include "game/assets/Embedded.h"
#include "game/data/GameData.h"
#include "game/gui/common/ScreenArt.h"
#include "game/gui/common/SmallBike.h"
#include "game/gui/common/Widgets.h"
#include "game/gui/ingame/RaceTime.h"
#include "game/race/bike/PlayerController.h"
#include "game/sounds/Sounds.h"

namespace vrombo {

namespace {

constexpr double BANNER_FADE_TIME = 0.25; // s
constexpr double BANNER_HOLD_TIME = 1.5;  // s
constexpr double PULSE_TIME = 0.1;        // s, each way

constexpr Rect HIT_SQUARE{-56, -56, 112, 112};
constexpr Rect THROTTLE_HIT_SQUARE{-63, -63, 130, 130};

// `flag` refers to a static member of PlayerController, so it outlives the temporary table in
// which these entries are listed.
struct TouchControl {
    LayoutEntry place;
    std::string_view picture;
    bool mirrored = false;
    Rect hitSquare;
    bool& flag;
};

void addControl(Sprite& parent, const ScreenArt& art, const TouchControl& control) {
    const auto sprite = parent.add<Sprite>();
    sprite->setPosition(control.place.position());

    // The invisible square takes the touches in place of the picture, so the area to hit depends
    // neither on the shape of the picture nor on its mirroring.
    const auto hitArea = sprite->add<Quad>(control.hitSquare.width, control.hitSquare.height, 0xFF0000);
    hitArea->setPosition(control.hitSquare.x, control.hitSquare.y);
    hitArea->alpha = 0;
    art.addImage(*sprite, control.picture, {})->scaleX = control.mirrored ? -1 : 1;

    sprite->touched.add(sprite->scope(), [&flag = control.flag](const Touch& touch) {
        // A moving finger changes nothing, so a control stays pressed while the finger slides. A
        // touch that begins sets the flag; its end clears it.
        if (!touch.moved())
            flag = touch.began();
    });
}

} // namespace

PauseGUI::PauseGUI(const ScreenArt& art) {
    addPanel(*this);
    addText(*this, art["paused_txt"], "Game Paused", boldText(48));
    exit_btn = art.addButton(*this, "exit_btn", atLeft(art["exit_btn"]));
    resume_btn = art.addButton(*this, "next_btn", atRight(art["next_btn"]));
    add<SmallBike>()->y = 16;
}

ReviewGUI::ReviewGUI(const ScreenArt& art) {
    // Invisible, but it lets a tap anywhere on the stage count as the wish to revive.
    addCover(*this, 0);
    addPanel(*this)->y = 308;
    addText(*this, art["review_txt"], "Tap to revive", {Embedded::DEFAULT_TTF_FONT, 28});
}

InGameGUI::InGameGUI() {
    const ScreenArt art = ScreenArt::race();
    setPosition(stageCenter());
    pause_gui = std::make_shared<PauseGUI>(art);
    review_gui_ = std::make_shared<ReviewGUI>(art);
    review_gui_->onTouchBegan(scope(), [this] { review.notify(); });

    addControls(art);
    timerBg_ = art.addImage(*this, "timer_bg");
    stuntImage1_ = art.addImage(*this, "flip_mc", {});
    stuntImage2_ = art.addImage(*this, "d_flip_mc", {});
    stuntImage1_->visible = stuntImage2_->visible = false;
    addCornerButtons(art);
    timer_txt_ = addText(*this, art["timer_txt"], "", plainText(24, HAlign::Left));
    id_txt_ = addText(*this, moved(atLeft(art["id_txt"]), -40), "", plainText(24, HAlign::Left));
}

void InGameGUI::addControls(const ScreenArt& art) {
    const TouchControl controls[] = {
        {atLeft(art["front_tilt_btn"]), "front_tilt_btn", false, HIT_SQUARE, PlayerController::front_tilt},
        {atLeft(art["back_tilt_btn"]), "front_tilt_btn", true, HIT_SQUARE, PlayerController::back_tilt},
        {atRight(art["accel_btn"]), "accel_btn", false, THROTTLE_HIT_SQUARE, PlayerController::accel},
        {atRight(art["brake_btn"]), "accel_btn", true, HIT_SQUARE, PlayerController::brake},
    };
    controls_ = add<Sprite>();
    for (const TouchControl& control : controls)
        addControl(*controls_, art, control);
}

void InGameGUI::addCornerButtons(const ScreenArt& art) {
    const Vec2 half = stageCenter();
    pause_btn = GraphicUtil::createImage(art.texture("pause_btn"), -half, 0, this);

    const TexturePtr restart = art.texture("restart_in_btn");
    restart_in_btn = add<Button>(restart, restart);
    // The button is placed by its left edge, so it steps back by its own width to end at the right
    // edge of the stage.
    restart_in_btn->setPosition(half.x - restart->width(), -half.y);
}

void InGameGUI::setup() {
    id_txt_->setText("#" + std::to_string(GameData::raceId));
    // The last race may have ended while the revive overlay was up.
    review_gui_->removeFromParent();
    showPause(false);
}

void InGameGUI::update(double /*speed*/, double timer, double /*time*/) {
    timer_txt_->setText(timerText(timer));
}

void InGameGUI::showStunt(int stunt) {
    Sounds::instance().playFlip();
    // Every number of flips other than 1 gets the second picture.
    Image& banner = stunt == 1 ? *stuntImage1_ : *stuntImage2_;
    // The same stunt can come again while its banner is still up; without this the old fade-out
    // would work against the new entrance.
    killTweensOf(banner);
    banner.setPosition(0, -144);
    banner.setScale(0.1);
    banner.alpha = 0;
    banner.visible = true;
    // In for 0.25 s, then the timer pulses, and after a hold of 1.5 s the banner leaves in another
    // 0.25 s: two seconds in all.
    tween(banner, BANNER_FADE_TIME).scale(1).alpha(1).ease(Ease::backOut).onComplete(scope(), [this, &banner] {
        pulseTimer();
        tween(banner, BANNER_FADE_TIME).autoAlpha(0).y(23).scale(0.2).delay(BANNER_HOLD_TIME);
    });
}

void InGameGUI::pulseTimer() {
    killTweensOf(*timerBg_);
    // A pulse that was cut short leaves the picture enlarged, and the next one would start from
    // there.
    timerBg_->setScale(1);
    tween(*timerBg_, PULSE_TIME).scale(1.2).repeatReversed();
}

void InGameGUI::processDie() {
    setControlsVisible(false);
    // The overlay covers the stage and takes every touch, so the order matters: the two buttons
    // and the level number are added again after it to lie on top and stay in reach.
    addChild(review_gui_);
    addChild(pause_btn);
    addChild(restart_in_btn);
    addChild(id_txt_);
}

void InGameGUI::processReview() {
    review_gui_->removeFromParent();
    setControlsVisible(true);
}

void InGameGUI::processFinish() {
    review_gui_->removeFromParent();
    setControlsVisible(false);
}

void InGameGUI::showPause(bool paused) {
    if (paused)
        addChild(pause_gui);
    else
        pause_gui->removeFromParent();
    setControlsVisible(!paused);
}

} // namespace vrombo
