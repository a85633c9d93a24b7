#pragma once

#include "engine/display/Sprite.h"

// The race view hosts two pieces of GUI that are written far above it. This is all that it knows of them.

namespace vrombo {

/// The controls and overlays of a running race.
class HostedInGameGUI : public Sprite {
public:
    /// A race begins; the GUI is already in the view.
    virtual void setup() = 0;
    /// `speed` is the bike's in px/s, `timer` the race clock and `time` the step, both in seconds.
    virtual void update(double speed, double timer, double time) = 0;
    /// The race is over and the GUI has left the view. It is set up again for the next one.
    virtual void release() = 0;
};

/// The results screen.
class HostedFinishGUI : public Sprite {
public:
    /// Shows the finish at hand; the screen joins the view right after.
    virtual void setup() = 0;
    /// The screen has left the view. It is set up again after the next finish.
    virtual void hide() = 0;
};

} // namespace vrombo
