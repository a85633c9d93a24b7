#include "bench/Replay.h"

#include "game/data/LevelFiles.h"
#include "game/states/RaceState.h"
#include "ride/Checks.h"
#include "ride/Fork.h"
#include "ride/Planner.h"
#include "support/HeadlessGame.h"

namespace vrombo::bench {

using namespace ride;

Replay::Replay(HeadlessGame& game, const LevelName& level) : game_(game) {
    awaitStart(game);
    ticks_ = runInCopy([&] {
        const Track track = Track::read(game.appDir() / levelPath(level.zone, level.number));
        std::string ticks;
        Ride ride(game, track);
        ride.watcher = [&](const Outcome& outcome) {
            ticks += static_cast<char>('0' + 3 * (outcome.controls.drive + 1) + outcome.controls.tilt + 1);
        };
        rideWithForesight(ride);
        return ticks;
    });
}

void Replay::play(const std::function<void()>& frame) const {
    for (const char tick : ticks_) {
        game_.ride((tick - '0') / 3 - 1, (tick - '0') % 3 - 1);
        for (int i = 0; i < FRAMES_PER_TICK && !game_.race().finished(); ++i)
            frame();
    }
}

} // namespace vrombo::bench
