#pragma once

#include "framework/gamecore/IState.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vrombo {

/// Switches between screen states by name. A state that is left without release stays alive and is reused.
class StateManager {
public:
    using Factory = std::function<std::shared_ptr<IState>()>;

    /// Registers how the state `name` is made; a second call for a name replaces the first.
    void add(const std::string& name, Factory factory);

    template <class State>
    void add(const std::string& name) {
        add(name, [] { return std::make_shared<State>(); });
    }

    /// Stops the current state, frees it when `release` is set, and starts `name`. A state may call this from any of
    /// its callbacks, its own `start` included. Throws, with the current state untouched, for an unknown name.
    void start(std::string name, bool release = false);

    /// Empty until the first state is started.
    const std::string& currentState() const { return currentState_; }

    /// The live object of that name, or null.
    IState* find(const std::string& name) const;

private:
    void leaveCurrent(bool release);

    std::string currentState_;
    std::map<std::string, Factory> classes_;
    std::map<std::string, std::shared_ptr<IState>> states_;
};

} // namespace vrombo
