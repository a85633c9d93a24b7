#pragma once

#include "bench/Replay.h"

// Each of these makes a game of its own, and so must run in a process of its own. Times are in milliseconds.

namespace vrombo::bench {

/// What can be learnt of a level without drawing it.
struct Survey {
    Replay replay;
    double update = 0;   ///< the mean processor time of a frame, which other processes at work will have raised
    double overdraw = 0; ///< how many times the mean frame covers the screen
    int drawCalls = 0;   ///< the most in one frame
};

Survey survey(const ride::LevelName& level);

/// The mean processor time of a frame without drawing.
double measureUpdate(const Replay& replay);

/// The same for the bike alone, riding on flat ground.
double measureBareUpdate();

struct Frames {
    double frame = 0;           ///< updated, drawn and finished: the mean along the ride
    double layers = 0;          ///< three blended full-screen layers, drawn in between those frames
    double plainLayers = 0;     ///< the same without a tint, for which the software renderer has a shortcut
    int allocations = 0;        ///< in the median frame
    double allocatingShare = 0; ///< of the frames, in which a sound or a banner starts
    double restart = 0;
    double peakMemory = 0; ///< in MiB, since the launch
};

/// With `copies` above 1 the level goes on beyond its finish with that many copies of itself.
Frames measureFrames(const Replay& replay, int copies = 1);

struct Loads {
    double first = 0; ///< when nothing of a race is loaded yet
    double next = 0;  ///< after another theme's level
};

/// From the choice of the level on the map to its first finished frame, without the curtain's fades. As in a window,
/// every frame of the wait is drawn and lasts a sixtieth of a second at least.
Loads measureLoads(const ride::LevelName& level);

} // namespace vrombo::bench
