/*
 * Advances the game tick by tick under given controls and keeps a running Outcome of it. `run`
 * closes the loop: it senses the bike, asks the pilot and hands his controls to `step`, which has
 * `judge` look at every frame. The outcome lasts between calls, so a ride can be made in several
 * parts.
 */
#include "ride/Ride.h"

#include "game/data/CarsData.h"
#include "game/race/bike/BikeObject.h"
#include "game/states/RaceState.h"
#include "support/HeadlessGame.h"

#include <fmt/core.h>

namespace vrombo::ride {
namespace {

constexpr int PATIENCE = 60;     // ticks without getting farther
constexpr double PROGRESS = 15;  // px that count as getting farther
constexpr double TOO_DEEP = 200; // px under the lowest ground

} // namespace

double Outcome::timeWithoutFlips() const {
    return time + flips * CarsData::FLIP;
}

std::string Outcome::describe() const {
    // In the order of Outcome::End, whose value is the index.
    constexpr std::string_view ENDS[] = {"riding", "arrived", "finished", "crashed", "stuck", "left the world"};
    return fmt::format("{} at x={:.0f} y={:.0f} time={:.2f}", ENDS[static_cast<int>(end)], position.x, -position.y,
                       time);
}

Ride::Ride(HeadlessGame& game, const Track& track) : pilot(track), game_(game), track_(track) {
    outcome_.time = game.race().timer();
}

void Ride::step(Controls controls) {
    game_.ride(controls.drive, controls.tilt);
    outcome_.controls = controls;
    outcome_.end = Outcome::End::None;
    for (int frame = 0; frame < FRAMES_PER_TICK && outcome_.end == Outcome::End::None; ++frame) {
        game_.step();
        const double time = game_.race().timer();
        // The clock falls when a flip bonus is taken off. The frame's own time makes the drop
        // slightly smaller than the bonus, hence the rounding.
        if (time < outcome_.time)
            outcome_.flips += static_cast<int>(std::lround((outcome_.time - time) / CarsData::FLIP));
        outcome_.time = time;
        outcome_.position = {game_.bike().x, game_.bike().y};
        outcome_.end = judge();
    }
    ++outcome_.tick;
    // `farthest` moves only in leaps: from 1000, x=1010 changes nothing and 1016 does. Rocking on
    // the spot therefore doesn't pass for progress.
    const bool farther = outcome_.position.x > outcome_.farthest + PROGRESS;
    if (farther)
        outcome_.farthest = outcome_.position.x;
    if (farther || pilot.waiting())
        outcome_.farthestTick = outcome_.tick;
    if (watcher)
        watcher(outcome_);
}

const Outcome& Ride::run(double goal, int untilTick) {
    // Reaching a goal is only a pause, so a later call may go on to the next. After any other end,
    // the call returns at once.
    if (outcome_.end == Outcome::End::Reached)
        outcome_.end = Outcome::End::None;
    while (outcome_.end == Outcome::End::None && outcome_.tick < untilTick) {
        step(pilot.decide(sense(game_.bike()), outcome_.tick));
        if (outcome_.end == Outcome::End::None && outcome_.position.x >= goal)
            outcome_.end = Outcome::End::Reached;
    }
    return outcome_;
}

Outcome::End Ride::judge() const {
    const Vec2 at = outcome_.position;
    // Written with a negation so that a y that is not a number also counts as outside. There is no
    // limit upwards.
    if (at.x < track_.world.x || at.x > track_.world.right() || !(at.y < track_.world.bottom() + TOO_DEEP))
        return Outcome::End::LeftTheWorld;
    if (game_.bike().dead)
        return Outcome::End::Crashed;
    if (game_.race().finished())
        return Outcome::End::Finished;
    // Progress last made at tick 100 means stuck once the tick is 161.
    return outcome_.tick - outcome_.farthestTick > PATIENCE ? Outcome::End::Stuck : Outcome::End::None;
}

} // namespace vrombo::ride
