#pragma once

#include "engine/app/Keys.h"
#include "engine/display/Sprite.h"
#include "framework/gamecore/IState.h"

#include <string>

namespace vrombo {

class StateManager;

/// The base of the screen states: a container that is on the display root while its state runs.
class BaseState : public Sprite, public IState {
public:
    void start() override;
    void stop() override;
    void release() override { dispose(); }

protected:
    /// Sees every key before the stage does. By default it swallows Back, which would leave the application.
    virtual void handleKeys(KeyEvent& event);

    static StateManager& states();
    static void playButtonSound();

    /// Owns the callbacks that last until the state stops.
    Scope& running() { return running_; }
    /// Owns those that must end sooner, as soon as the player has chosen a way out: the other ways out, and whatever
    /// is still loading or waiting to appear.
    Scope& staying() { return staying_; }

    /// Ends `staying` and runs `route` behind the curtain.
    void leave(std::function<void()> route);
    /// Leaves for that state, and is released.
    void leaveFor(std::string state);

private:
    Scope running_;
    Scope staying_;
};

} // namespace vrombo
