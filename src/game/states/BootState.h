#pragma once

#include "game/states/BaseState.h"

namespace vrombo {

/// Reads the settings, loads the GUI set and starts the services, all behind the splash; then starts the menu.
/// A file that is missing or broken is an `Error`, which ends the run.
class BootState : public BaseState {
public:
    explicit BootState(std::function<void()> removeSplash) : removeSplash_(std::move(removeSplash)) {}

    void start() override;

private:
    void startGame();

    std::function<void()> removeSplash_;
};

} // namespace vrombo
