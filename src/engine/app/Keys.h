#pragma once

namespace vrombo {

/// Key codes. A letter or a digit has the code of its upper-case character ('W' is 87).
namespace keys {
constexpr unsigned BACKSPACE = 8;
constexpr unsigned TAB = 9;
constexpr unsigned ENTER = 13;
constexpr unsigned SPACE = 32;
constexpr unsigned LEFT = 37;
constexpr unsigned UP = 38;
constexpr unsigned RIGHT = 39;
constexpr unsigned DOWN = 40;
/// A phone's Back key; Escape on a keyboard.
constexpr unsigned BACK = 16777238;
} // namespace keys

/// A key going down or up. A held key does not repeat.
struct KeyEvent {
    unsigned code = 0;
    bool defaultPrevented = false;
    bool stopped = false;

    /// Keeps the Back key from leaving the application.
    void preventDefault() { defaultPrevented = true; }
    /// Keeps a key seen by the device's listeners from going on to the stage.
    void stopPropagation() { stopped = true; }
};

} // namespace vrombo
