#pragma once

#include "ride/LevelRun.h"

// Each of these makes a game of its own, and so must run in a process of its own. Times are in milliseconds.

namespace vrombo::bench {

/// The mean processor time of a frame without drawing, along the pilot's ride.
double measureUpdate(const ride::LevelName& level);

/// The same for the bike alone, riding on flat ground.
double measureBareUpdate();

struct Frames {
    double frame = 0;           ///< updated, drawn and finished: the mean along the ride
    double layers = 0;          ///< three blended full-screen layers, drawn in between those frames
    double plainLayers = 0;     ///< the same without a tint, for which the software renderer has a shortcut
    int drawCalls = 0;          ///< the most in one frame
    int allocations = 0;        ///< in the median frame
    double allocatingShare = 0; ///< of the frames, in which a sound or a banner starts
    double restart = 0;
    double peakMemory = 0; // MiB
};

/// With `copies` above 1 the level goes on beyond its finish with that many copies of itself.
Frames measureFrames(const ride::LevelName& level, int copies = 1);

struct Loads {
    double first = 0; ///< from the menu, when nothing of a race is loaded
    double next = 0;  ///< from another theme's level
};

/// From the choice of the level to its first finished frame, without the curtain's fades.
Loads measureLoads(const ride::LevelName& level);

} // namespace vrombo::bench
