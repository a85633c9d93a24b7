#pragma once

#include "ride/LevelRun.h"

#include <functional>
#include <string>

namespace vrombo {
class HeadlessGame;
}

namespace vrombo::bench {

/// The pilot's way through one level, so that the game can be timed without the pilot's own work.
class Replay {
public:
    /// Lets the pilot ride the race that has just started, in a copy of the game.
    Replay(HeadlessGame& game, const ride::LevelName& level);

    /// Holds the controls of each frame in turn and calls `frame`, which must step the game once.
    void play(const std::function<void()>& frame) const;

private:
    HeadlessGame& game_;
    std::string ticks_; ///< one digit for each, from 0 to 8
};

} // namespace vrombo::bench
