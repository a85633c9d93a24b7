/*
 * Has numbered players ride the race with human errors laid over the pilot's decisions, and sums
 * up their fates. Each player gets a copy of the game and a random generator seeded with his
 * number, so his errors are drawn from the same sequence in every playtest. An attempt is a series
 * of lives, each ridden tick by tick until it ends, with a revival in between.
 */
#include "ride/Playtest.h"

#include "base/Random.h"
#include "ride/Checks.h"
#include "ride/Fork.h"
#include "support/HeadlessGame.h"

#include <fmt/core.h>

#include <array>
#include <map>

namespace vrombo::ride {
namespace {

constexpr int LIVES = 8;
constexpr double PLACE_ERROR = 50; // px
constexpr double SPEED_ERROR = 0.14;
constexpr double WAIT_ERROR = 0.3;  // s
constexpr double ANGLE_ERROR = 0.3; // rad, the same throughout a flight
constexpr double MISSED_TILTS = 0.2;
constexpr double HESITATIONS = 0.03; // the share of ticks without the throttle
constexpr double SPOT = 500;         // px within which mishaps count as one place

// Only the first `mishapCount` entries of `mishaps` are filled. For a player who gives up, `last`
// equals the final one.
struct Attempt {
    Outcome last;
    std::array<Outcome, LIVES> mishaps;
    int mishapCount = 0;
};

Track misjudged(Track track, Random& random) {
    for (Hint& hint : track.hints) {
        // One shift for both ends moves the stretch without changing its length.
        const double shift = random.uniform(-PLACE_ERROR, PLACE_ERROR);
        hint.from += shift;
        hint.to += shift;
        if (hint.kind == Hint::Kind::Speed)
            hint.value *= 1 + random.uniform(-SPEED_ERROR, SPEED_ERROR);
        if (hint.kind == Hint::Kind::Halt)
            hint.value += random.uniform(-WAIT_ERROR / 2, WAIT_ERROR); // people are late more often than early
    }
    return track;
}

Outcome rideOneLife(HeadlessGame& game, const Track& track, Random& random) {
    // Drawn anew for each life. It must outlive the ride, which keeps a reference to it.
    const Track believed = misjudged(track, random);
    Ride ride(game, believed);
    double angleError = 0;
    while (ride.outcome().end == Outcome::End::None) {
        Senses senses = sense(game.bike());
        if (senses.landing)
            senses.rotation += angleError;
        else
            angleError = random.uniform(-ANGLE_ERROR, ANGLE_ERROR);
        // The pilot's choice is spoilt before it reaches `step`, which is why `run` isn't used
        // here. With no goal set, a life can't end as Reached.
        Controls controls = ride.pilot.decide(senses, ride.outcome().tick);
        // A missed change keeps the previous tick's tilt, so the player may be late in letting go
        // as well as in leaning.
        if (random.uniform() < MISSED_TILTS)
            controls.tilt = ride.outcome().controls.tilt;
        if (controls.drive > 0 && random.uniform() < HESITATIONS)
            controls.drive = 0;
        ride.step(controls);
    }
    return ride.outcome();
}

Attempt attempt(HeadlessGame& game, const Track& track, Random random) {
    Attempt result;
    for (result.last = rideOneLife(game, track, random); !result.last.good();
         result.last = rideOneLife(game, track, random)) {
        result.mishaps[result.mishapCount++] = result.last;
        // Leaving before the revival keeps the index within the array and leaves `last` a failure,
        // by which the caller knows that he gave up.
        if (result.mishapCount == LIVES)
            break;
        crashAndRevive(game);
    }
    return result;
}

std::string listSpots(const std::map<int, int>& spots, std::string_view what) {
    std::string text;
    for (const auto& [spot, count] : spots)
        text += fmt::format(" {}x at {:.0f}", count, spot * SPOT);
    return spots.empty() ? "" : fmt::format("    {}:{}\n", what, text);
}

} // namespace

std::string playtest(HeadlessGame& game, const Track& track, int players) {
    int clean = 0;
    int threeStars = 0;
    int gaveUp = 0;
    int mishaps = 0;
    std::map<int, int> crashes;
    std::map<int, int> stuck;
    for (int player = 1; player <= players; ++player) {
        const Attempt result = tryInCopy([&] { return attempt(game, track, Random(player)); });
        clean += result.mishapCount == 0 ? 1 : 0;
        threeStars += result.last.good() && result.last.time <= track.prizes.front() ? 1 : 0;
        gaveUp += result.last.good() ? 0 : 1;
        mishaps += result.mishapCount;
        // Rounding centres each place on a multiple of SPOT: x=5210 gives 10.42, so 10, listed as
        // 5000. Whatever isn't stuck, leaving the world included, counts as a crash.
        for (const Outcome& mishap : std::span(result.mishaps).first(result.mishapCount))
            ++(mishap.end == Outcome::End::Stuck ? stuck
                                                 : crashes)[static_cast<int>(std::lround(mishap.position.x / SPOT))];
    }
    return fmt::format("  of {} players {} rode clean, {} got three stars and {} gave up; {:.1f} mishaps each\n",
                       players, clean, threeStars, gaveUp, static_cast<double>(mishaps) / players) +
           listSpots(crashes, "crashed") + listSpots(stuck, "stuck");
}

} // namespace vrombo::ride
