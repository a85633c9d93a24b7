#pragma once

#include "base/Vec2.h"

namespace vrombo {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One change of one finger (or of the mouse while its button is down).
struct Touch {
    int id = 0; ///< 0 or more; the same from Began to Ended
    TouchPhase phase = TouchPhase::Began;
    Vec2 position; ///< on the stage
    Vec2 previous; ///< `position` of this touch's previous event
    /// The object on which the touch began; null once that is disposed.
    DisplayObject* target = nullptr;
    /// Ended by the device (the game lost the focus) and not by the player: let go, but do not take it for a tap.
    bool cancelled = false;

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    bool ended() const { return phase == TouchPhase::Ended; }
};

} // namespace vrombo
