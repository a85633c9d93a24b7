/*
 * Builds modal dialogs and runs them from slide-in to disposal. The base constructor lays down the
 * cover, the panel off to the right and invisible, untouchable controls. A subclass fills the
 * controls with texts and answers and calls show(); the first answer pressed runs its callback and
 * then hides the dialog.
 */
#include "game/gui/common/Dialog.h"

#include "engine/tween/Tween.h"
#include "game/gui/common/ScreenArt.h"

namespace vrombo {

namespace {

constexpr double SLIDE_TIME = 0.5;      // s
constexpr double CONTROLS_DELAY = 0.25; // s

} // namespace

Dialog::Dialog() {
    addCover(*this, 0.5);
    bg_ = addPanel(*this);
    // With the dialog centred on the stage, the panel starts half its width beyond the right edge,
    // and show() brings it to 0.
    bg_->x = stageCenter().x + bg_->width() / 2;
    controls_ = add<Sprite>();
    controls_->touchable = false;
    controls_->alpha = 0;
}

void Dialog::show() {
    controls_->touchable = true;
    tween(*bg_, SLIDE_TIME).x(0).ease(Ease::cubicOut);
    tween(*controls_, SLIDE_TIME).alpha(1).ease(Ease::linear).delay(CONTROLS_DELAY);
}

void Dialog::hide() {
    const double offStage = -stageCenter().x - bg_->width();
    tween(*this, SLIDE_TIME).x(offStage).ease(Ease::cubicOut).onComplete(scope(), [this] { dispose(); });
}

void Dialog::answerWith(Button& button, std::function<void()> answer) {
    button.pressed.add(scope(), [this, answer = std::move(answer)] {
        // The exchange sets the flag and returns its old value, so a press on either button during
        // the slide out ends here. Setting it before answer() runs also covers a press that
        // arrives while the answer is at work.
        if (std::exchange(answered_, true))
            return;
        answer();
        hide();
    });
}

void Dialog::addAnswer(std::string_view element, std::string_view label, std::function<void()> answer) {
    const auto button = addPlainButton(controls(), ScreenArt::gui()[element]);
    GraphicUtil::createLabel(button.get(), 60, 52, -6, label, shadowedText(38));
    answerWith(*button, std::move(answer));
}

YesNoPopup::YesNoPopup(std::string_view text, const Callback<bool>& callback, bool isStar) {
    const ScreenArt gui = ScreenArt::gui();
    // Each answer holds its own copy of the callback, because a press comes after the
    // constructor's reference may have ended.
    addAnswer("yes_btn", "Yes", [callback] { callback(true); });
    addAnswer("no_btn", "No", [callback] { callback(false); });
    if (isStar) {
        gui.addImage(controls(), "plus_star");
        addText(controls(), gui["plus_star_txt"], "+", plainText(34, HAlign::Right));
    }
    addText(controls(), gui["msg_txt"], text, plainText(34));
    show();
}

InfoPopup::InfoPopup(std::string_view text, Callback<> callback) {
    addText(controls(), ScreenArt::gui()["msg_txt"], text, plainText(36));
    addAnswer("ok_btn", "OK", std::move(callback));
    show();
}

} // namespace vrombo
