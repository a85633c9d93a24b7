#pragma once

#include "base/Signal.h"
#include "engine/display/AnimationClock.h"
#include "framework/gamecore/GameCore.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vrombo {

class BikeObject;
class VekGameView;

/// The race world. It lasts for the whole run and is emptied between levels.
class VekGameCore : public GameCore {
public:
    /// Made on first use, and with it the physics space.
    static VekGameCore& instance();

    /// Where the race leads when it ends: the name of a state, or empty after a finish.
    std::string nextState;

    /// The player's bike, from its build until `release`.
    BikeObject* car = nullptr;

    /// Objects are about to be put back: those of that checkpoint or, without one, all. Whatever a listener switches
    /// now is undone for them, and stays for the rest.
    Signal<std::optional<int>> rewinding;

    VekGameView& view() const;

    /// Runs with the fixed step, so whatever is on it stands still while the race is paused.
    AnimationClock& clock() { return clock_; }

    void update(double time) override;
    void restart() override;
    void release() override;

    /// Switches every object of an activation group, in the order added.
    void activate(int id, bool value);

    /// Switches off whatever does not start switched on. Called once per level, when it has been built.
    void initialDeactivate();

    /// Puts back the objects that belong to a checkpoint; all others keep their state.
    void restartFromSafePoint(int safeId);

private:
    VekGameCore();

    void added(GameObject& object) override;

    AnimationClock clock_;
    std::map<int, std::vector<IActivatable*>> groups_;
    std::vector<ISafed*> safed_;
};

} // namespace vrombo
