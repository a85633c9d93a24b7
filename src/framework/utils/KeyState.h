#pragma once

namespace vrombo {

/// The keys that are held down.
class KeyState {
public:
    /// Follows the device's key events from now on, for good.
    static void activate();

    static bool isDown(unsigned keyCode);
};

} // namespace vrombo
