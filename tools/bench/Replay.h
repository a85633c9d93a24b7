#pragma once

#include "ride/LevelRun.h"

#include <array>
#include <cstdint>
#include <functional>

namespace vrombo {
class HeadlessGame;
}

namespace vrombo::bench {

/// The pilot's way through one level, so that the game can be timed without the pilot's own work. It is plain bytes,
/// which one process can hand to another.
class Replay {
public:
    Replay() = default;
    /// Lets the pilot ride the race that has just started, and leaves the game as it was.
    Replay(HeadlessGame& game, const ride::LevelName& level);

    /// Rides the race that has just started: holds the controls of each frame in turn and calls `frame`, which must
    /// step the game once. Throws if that does not lead to the finish.
    void play(HeadlessGame& game, const std::function<void()>& frame) const;

    const ride::LevelName& level() const { return level_; }

private:
    struct Tick {
        std::int8_t drive = 0;
        std::int8_t tilt = 0;
    };

    static constexpr std::size_t MAX_TICKS = 4096;

    ride::LevelName level_;
    std::array<Tick, MAX_TICKS> ticks_;
    std::size_t tickCount_ = 0;
};

} // namespace vrombo::bench
