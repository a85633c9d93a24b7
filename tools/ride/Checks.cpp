/*
 * Tries a level in several ways and collects what goes wrong. checkLevel forks the game for each
 * trial with runInCopy, so that every trial starts from the same first drivable frame and none
 * disturbs the next. Trials can fork again: checkCheckpoints carries one ride through the level
 * and, at each stop, sends a copy off to crash, revive and ride on. The complaints travel back as
 * text, and checkLevel splits them into lines behind the problems of the build report.
 */
#include "ride/Checks.h"

#include "base/Random.h"
#include "base/Text.h"
#include "engine/app/Keys.h"
#include "engine/physics/Space.h"
#include "framework/gamecore/TorsaPhysics.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/camera/CameraZone.h"
#include "game/race/camera/RaceCamera.h"
#include "game/race/world/RaceBuilder.h"
#include "ride/Fork.h"
#include "ride/Lookout.h"
#include "ride/Planner.h"
#include "support/HeadlessGame.h"

#include <fmt/core.h>

namespace vrombo::ride {
namespace {

constexpr double IDLE_TIME = 6;         // s
constexpr double SETTLING = 50;         // px that a thing at rest may sag
constexpr double LATE_START = 2;        // s
constexpr double CRASH_BEFORE = 450;    // px before the next checkpoint, when the section has been used up
constexpr double CAMERA_SETTLING = 0.5; // s
constexpr double IN_SIGHT = 40;         // px inside the view
// 250 ticks of 0.1 s make 25 s of riding.
constexpr int CARELESS_TICKS = 250;
constexpr int CARELESS_RIDES = 2;

// Each of these gives its complaints as lines of text, and runs in a copy of the game.

std::string checkStillness(HeadlessGame& game, const Track& track) {
    std::vector<std::pair<physics::BodyPtr, Vec2>> loose;
    // Places marked Restless are exempt, judged by where the body stands at the start.
    for (const physics::BodyPtr& body : TorsaPhysics::space().bodies())
        if (body->isDynamic() && !body->compound() && !track.hintAt(Hint::Kind::Restless, body->position().x))
            loose.emplace_back(body, body->position());
    game.advance(IDLE_TIME);
    // A body that has left the space counts as moved. The first one found ends the check, so a
    // crash of the bike is reported only when none of these moved.
    for (const auto& [body, start] : loose)
        if (!body->space() || distance(body->position(), start) > SETTLING)
            return fmt::format("what stood at x={:.0f} y={:.0f} moves before the rider comes\n", start.x, -start.y);
    return game.bike().dead ? "the bike crashes by itself\n" : "";
}

std::string checkThreeStars(HeadlessGame& game, const Track& track, std::string_view occasion,
                            Lookout* lookout = nullptr) {
    Ride ride(game, track);
    if (lookout)
        ride.watcher = [&](const Outcome&) { lookout->watch(game.bike()); };
    rideWithForesight(ride);
    const Outcome& outcome = ride.outcome();
    if (!outcome.good())
        return fmt::format("{}: {}\n", occasion, outcome.describe());
    // A time equal to the first prize is still quick enough. The list of prizes must not be empty.
    if (outcome.timeWithoutFlips() > track.prizes.front())
        return fmt::format("{}: {:.2f} s is too slow for three stars\n", occasion, outcome.timeWithoutFlips());
    return "";
}

// The lookout watches the first ride only, and its findings are returned only if that ride was
// good for three stars. The second ride repeats the same test on the restarted race, after the
// start delay has run out once more.
std::string checkRestart(HeadlessGame& game, const Track& track) {
    Lookout lookout(track);
    if (std::string complaint = checkThreeStars(game, track, "first ride", &lookout); !complaint.empty())
        return complaint;
    game.ride(0);
    game.waitForState("PostRace");
    game.tapKey('R');
    game.runUntil([&] { return game.state() == "Race"; });
    awaitStart(game);
    return lookout.complaints() + checkThreeStars(game, track, "after a restart");
}

void revive(HeadlessGame& game) {
    game.ride(0);
    game.tapKey(keys::SPACE);
}

/// A revive leaves a camera zone in charge, even one that does not show the checkpoint.
std::string checkReviveInZone(HeadlessGame& game) {
    const double crash = game.bike().x;
    crashAndRevive(game);
    game.advance(CAMERA_SETTLING);
    // The negative margin shrinks the view, so a bike within 40 px of the edge counts as out of
    // sight.
    if (RaceCamera::inCamera(game.bike().x, game.bike().y, -IN_SIGHT))
        return "";
    return fmt::format("after a crash at x={:.0f} the camera zone keeps the revived bike out of sight\n", crash);
}

/// Mostly on the throttle, so as to get somewhere, and back on the bike a moment after each crash.
std::string checkCarelessRide(HeadlessGame& game, const Track& track, Random random) {
    Ride ride(game, track);
    Controls controls;
    for (int tick = 0; tick < CARELESS_TICKS && ride.outcome().end != Outcome::End::Finished; ++tick) {
        // New controls are drawn on about three ticks in ten and held in between, some 0.3 s on
        // average. Of the draws, three quarters open the throttle and the rest coast or brake.
        if (random.uniform() < 0.3)
            controls = {random.uniform() < 0.75 ? 1 : -random.below(2),
                        random.uniform() < 0.7 ? 0 : random.below(3) - 1};
        ride.step(controls);
        if (ride.outcome().end == Outcome::End::LeftTheWorld)
            return fmt::format("careless riding: {}\n", ride.outcome().describe());
        if (game.state() != "Race")
            break;
        if (game.bike().dead && random.uniform() < 0.3)
            revive(game);
    }
    return "";
}

std::string checkCarelessRides(HeadlessGame& game, const Track& track) {
    std::string complaints;
    for (int seed = 1; seed <= CARELESS_RIDES; ++seed)
        complaints += runInCopy([&] { return checkCarelessRide(game, track, Random(seed)); });
    return complaints;
}

std::string checkRevive(HeadlessGame& game, const Track& track, std::size_t checkpoint) {
    crashAndRevive(game);
    // These rides run in copies of their own, so the good ride below still starts from the moment
    // of the revive.
    std::string complaints = checkCarelessRides(game, track);
    Ride ride(game, track);
    rideWithForesight(ride);
    if (!ride.outcome().good())
        complaints += fmt::format("after a revive at checkpoint {}: {}\n", checkpoint + 1, ride.outcome().describe());
    return complaints;
}

std::string checkCheckpoints(HeadlessGame& game, const Track& track) {
    Ride ride(game, track);
    std::string complaints;
    const CameraZone* zone = nullptr;
    ride.watcher = [&](const Outcome&) {
        // True on the tick when a zone takes over, whether from none or from another, but not when
        // a zone gives way to none. The copy crashes there while the ride itself goes on
        // undisturbed.
        if (std::exchange(zone, CameraZone::current) != CameraZone::current && CameraZone::current)
            complaints += runInCopy([&] { return checkReviveInZone(game); });
    };
    for (std::size_t i = 0; i < track.checkpoints.size(); ++i) {
        // The last section ends at the finish. With the next checkpoint at x=5000 the ride is
        // carried to 4550, so the revive is tried from far into the section.
        const double next = i + 1 < track.checkpoints.size() ? track.checkpoints[i + 1] : track.finish;
        rideWithForesight(ride, next - CRASH_BEFORE);
        if (!ride.outcome().good())
            return complaints + fmt::format("on the way from checkpoint {}: {}\n", i + 1, ride.outcome().describe());
        if (game.bike().safeId != static_cast<int>(i) + 1)
            complaints += fmt::format("the ride misses checkpoint {}\n", i + 1);
        complaints += runInCopy([&] { return checkRevive(game, track, i); });
    }
    return complaints;
}

} // namespace

std::vector<std::string> checkLevel(HeadlessGame& game, const Track& track) {
    std::string text = runInCopy([&] { return checkStillness(game, track); });
    text += runInCopy([&] { return checkRestart(game, track); });
    text += runInCopy([&] {
        game.advance(LATE_START);
        return checkThreeStars(game, track, "after waiting at the start");
    });
    text += runInCopy([&] { return checkCheckpoints(game, track); });
    text += checkCarelessRides(game, track);

    std::vector<std::string> complaints = game.buildReport().problems();
    // The text ends in a line break, so the split can leave an empty piece, which is no complaint.
    for (const std::string_view line : split(text, '\n'))
        if (!line.empty())
            complaints.emplace_back(line);
    return complaints;
}

Outcome rideOnThrottleAlone(HeadlessGame& game, const Track& track) {
    // The outcome comes back as raw bytes, so Outcome must stay trivially copyable.
    return tryInCopy([&] {
        Ride ride(game, track);
        while (ride.outcome().end == Outcome::End::None)
            ride.step({.drive = 1});
        return ride.outcome();
    });
}

void crashAndRevive(HeadlessGame& game) {
    game.bike().processDriverGround();
    game.step(2);
    revive(game);
}

void awaitStart(HeadlessGame& game) {
    game.runUntil([&] { return game.bike().drive(); });
}

} // namespace vrombo::ride
