#pragma once

#include "engine/display/Sprite.h"
#include "framework/gamecore/GameView.h"
#include "game/race/camera/RaceCamera.h"
#include "game/race/world/HostedGUI.h"

#include <memory>

namespace vrombo {

/// The layers of a race on screen, and the camera that moves them.
class VekGameView : public GameView {
public:
    VekGameView();

    /// On the display root while a race is on, from back to front. The camera moves `race` alone.
    const std::shared_ptr<Sprite> bg = std::make_shared<Sprite>();
    const std::shared_ptr<Sprite> race = std::make_shared<Sprite>();
    const std::shared_ptr<Sprite> gui = std::make_shared<Sprite>();

    /// Within `race`, from back to front.
    const std::shared_ptr<Sprite> landscapeShapes = race->add<Sprite>();
    const std::shared_ptr<Sprite> landscape = race->add<Sprite>();
    const std::shared_ptr<Sprite> objects = race->add<Sprite>();
    const std::shared_ptr<Sprite> front = race->add<Sprite>();

    RaceCamera raceCamera;

    /// Puts the layers on top of the display root and resets the camera.
    void start() override;
    /// Places the object's picture by its `type`, one of the `ObjectTypes`.
    void add(GameObject& object) override;
    /// Empties the layers and takes them off the display root.
    void release() override;

    /// Aims the camera at the target of `RacesData`, when asked to, then updates the in-race GUI if there is one.
    void update(double speed, double timer, bool useCamera, double time);

    /// Puts the in-race GUI on top of `gui` and sets it up. The first call makes it, later ones reuse it.
    template <class Gui>
    Gui& setupInGameGUI() {
        if (!ingameGUI_)
            ingameGUI_ = std::make_shared<Gui>();
        gui->addChild(ingameGUI_);
        ingameGUI_->setup();
        return *ingameGUI<Gui>();
    }
    void releaseIngameGUI();

    /// Sets the results screen up and puts it on top of `gui`. The first call makes it, later ones reuse it.
    template <class Gui>
    Gui& showFinishGUI() {
        if (!finishGUI_)
            finishGUI_ = std::make_shared<Gui>();
        finishGUI_->setup();
        gui->addChild(finishGUI_);
        return *finishGUI<Gui>();
    }
    void hideFinishGUI();

    /// Each is null until its first use.
    template <class Gui>
    Gui* ingameGUI() const {
        return dynamic_cast<Gui*>(ingameGUI_.get());
    }
    template <class Gui>
    Gui* finishGUI() const {
        return dynamic_cast<Gui*>(finishGUI_.get());
    }

private:
    void setupCamera();

    std::shared_ptr<HostedInGameGUI> ingameGUI_;
    std::shared_ptr<HostedFinishGUI> finishGUI_;
};

} // namespace vrombo
