#pragma once

#include "base/Scope.h"

#include <functional>

namespace vrombo {

/// Lets the splash have its time, fixes the screen rules and starts the game on the stage. From then on it follows the
/// application into the background and back.
class Main {
public:
    /// The splash stays at least this long after launch.
    static constexpr int SPLASH_TIME = 3000; // ms

    explicit Main(std::function<void()> removeSplash);

private:
    void init();
    void activate();
    void deactivate();

    std::function<void()> removeSplash_;
    bool active_ = true;
    Scope scope_;
};

} // namespace vrombo
