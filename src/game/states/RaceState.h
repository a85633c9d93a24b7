#pragma once

#include "game/states/BaseState.h"
#include "game/states/EngineTone.h"

namespace vrombo {

class BikeObject;
class InGameGUI;

/// Runs one race of the built world, a fixed step on every frame. Every way out leads through the post-race state.
/// One object serves all the races of a run.
class RaceState : public BaseState {
public:
    void start() override;
    void stop() override;

    /// The race clock in seconds, flip bonuses taken off.
    double timer() const { return timer_; }
    bool paused() const { return paused_; }
    bool finished() const { return finished_; }

private:
    void handleKeys(KeyEvent& event) override;
    void handleRaceKey(unsigned code);
    void listenToBike();
    void listenToGUI();

    void frame();
    void runClock();
    void updateEngineTone();
    void silenceEngineTone();

    void processStunt(int flips);
    void processDie();
    void processFinish();
    void review();
    void setPaused(bool value);
    void restartLevel();
    void exitToMap();
    void processClose(std::string nextState);

    BikeObject* playerCar_ = nullptr;
    InGameGUI* gui_ = nullptr;
    EngineTone tone_;
    double countdown_ = 0; // s until the bike can be driven
    double timer_ = 0;     // s
    bool drive_ = false;   ///< the player has used a control, so the clock runs
    bool paused_ = false;
    bool finished_ = false;
};

} // namespace vrombo
