/*
 * Records the pilot's controls once per tick and later holds each of them for up to
 * FRAMES_PER_TICK frames, both times after awaiting the start, so that the replay takes the same
 * way.
 */
#include "bench/Replay.h"

#include "base/Error.h"
#include "game/data/LevelFiles.h"
#include "game/states/RaceState.h"
#include "ride/Checks.h"
#include "ride/Fork.h"
#include "ride/Planner.h"
#include "support/HeadlessGame.h"

namespace vrombo::bench {

using namespace ride;

// The pilot rides in a copy of the process, so only the returned Replay comes back and the game
// here stays where it was.
Replay::Replay(HeadlessGame& game, const LevelName& level) : level_(level) {
    *this = tryInCopy([&] {
        awaitStart(game);
        const Track track = Track::read(game.appDir() / levelPath(level.zone, level.number));
        Ride ride(game, track);
        ride.watcher = [this](const Outcome& outcome) {
            // at throws when a ride outlasts MAX_TICKS.
            ticks_.at(tickCount_++) = {static_cast<std::int8_t>(outcome.controls.drive),
                                       static_cast<std::int8_t>(outcome.controls.tilt)};
        };
        rideWithForesight(ride);
        return *this;
    });
}

void Replay::play(HeadlessGame& game, const std::function<void()>& frame) const {
    awaitStart(game);
    for (const Tick tick : std::span(ticks_).first(tickCount_)) {
        game.ride(tick.drive, tick.tilt);
        for (int i = 0; i < FRAMES_PER_TICK && !game.race().finished(); ++i)
            frame();
    }
    if (!game.race().finished())
        throw Error("the replay of {} did not reach the finish", level_.text());
}

} // namespace vrombo::bench
