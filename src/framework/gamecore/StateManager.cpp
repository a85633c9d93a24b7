/*
 * Keeps factories and live states in two maps under the same names. A switch looks up the factory,
 * leaves the current state, makes the next one if none is alive, and starts it.
 */
#include "framework/gamecore/StateManager.h"

#include "base/Error.h"
#include "engine/app/Device.h"

namespace vrombo {

void StateManager::add(const std::string& name, Factory factory) {
    classes_.insert_or_assign(name, std::move(factory));
}

// `name` is a copy, so a caller may pass `currentState()` itself. That restarts the same object,
// or a new one if `release` is set.
void StateManager::start(std::string name, bool release) {
    const auto factory = classes_.find(name);
    if (factory == classes_.end())
        throw Error("there is no state named \"{}\"", name);

    leaveCurrent(release);
    if (!states_.contains(name))
        states_.emplace(name, factory->second());
    // Set before the call, so that a state which starts another from its own `start` is the one
    // being left.
    currentState_ = std::move(name);
    find(currentState_)->start();
}

IState* StateManager::find(const std::string& name) const {
    const auto state = states_.find(name);
    return state == states_.end() ? nullptr : state->second.get();
}

void StateManager::leaveCurrent(bool release) {
    IState* current = find(currentState_);
    if (!current)
        return;
    current->stop();
    if (release) {
        current->release();
        // The state is most likely the caller, so its memory has to last until the frame is over.
        device().graveyard().bury(std::move(states_.extract(currentState_).mapped()));
    }
}

} // namespace vrombo
