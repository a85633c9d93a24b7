#pragma once

#include "game/assets/GraphicUtil.h"
#include "game/race/world/HostedGUI.h"

namespace vrombo {

class ScreenArt;

/// The panel of a paused race.
class PauseGUI : public Sprite {
public:
    explicit PauseGUI(const ScreenArt& art);

    std::shared_ptr<Button> exit_btn;
    std::shared_ptr<Button> resume_btn;
};

/// "Tap to revive", which takes touches over the whole stage.
class ReviewGUI : public Sprite {
public:
    explicit ReviewGUI(const ScreenArt& art);
};

/// What lies over a running race. Its touch controls drive the bike; all else is for the race state to act on.
class InGameGUI : public HostedInGameGUI {
public:
    /// Needs the GUI set and the universal set.
    InGameGUI();

    /// A touch has begun on the revive overlay.
    Signal<> review;

    std::shared_ptr<PauseGUI> pause_gui;
    std::shared_ptr<Image> pause_btn;
    std::shared_ptr<Button> restart_in_btn;

    void setup() override;
    void update(double speed, double timer, double time) override;
    void release() override {}

    /// Greets a landing with that many flips.
    void showStunt(int stunt);
    void processDie();
    void processReview();
    /// Takes the controls away, and the revive overlay too if the rider was thrown over the line.
    void processFinish();
    void showPause(bool paused);
    void setControlsVisible(bool value) { controls_->visible = value; }

private:
    void addControls(const ScreenArt& art);
    void addCornerButtons(const ScreenArt& art);
    void pulseTimer();

    std::shared_ptr<ReviewGUI> review_gui_;
    std::shared_ptr<Sprite> controls_;
    std::shared_ptr<Image> timerBg_;
    std::shared_ptr<Image> stuntImage1_;
    std::shared_ptr<Image> stuntImage2_;
    std::shared_ptr<TextField> timer_txt_;
    std::shared_ptr<TextField> id_txt_;
};

} // namespace vrombo
