#pragma once

namespace vrombo {

class Sprite;
class Stage;

/// The display tree of the run, set once by the `GameManager`.
struct StageUtil {
    /// Overlays that must cover every screen go here.
    static inline Stage* stage = nullptr;
    /// Screens go here.
    static inline Sprite* root = nullptr;
};

} // namespace vrombo
