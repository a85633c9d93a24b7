/*
 * Looks ahead in a copy of the game and, when that ends badly, brings the real ride to shortly
 * before the trouble. Candidate manoeuvres are tried from there, again in copies, and the chosen
 * one joins the pilot's list, so the next look ahead includes it. The real ride only moves
 * forward.
 */
#include "ride/Planner.h"

#include "ride/Fork.h"

#include <fmt/core.h>

namespace vrombo::ride {
namespace {

constexpr std::size_t MAX_LESSONS = 8;
constexpr int HINDSIGHT = 45;    // ticks before a trouble in which its cause is sought
constexpr double CLEAR = 500;    // px beyond a trouble at which it is over
constexpr double SOME_GAIN = 60; // px

/// The mildest first.
std::vector<Manoeuvre> remedies(int now, int trouble) {
    std::vector<Manoeuvre> list;
    const auto add = [&](int before, Manoeuvre manoeuvre) {
        // `to` comes in as a length and is shifted along with `from`. A start can't lie in the
        // past: with now at 170 and trouble at 200, 45 ticks before becomes 170, not 155.
        const int from = std::max(now, trouble - before);
        manoeuvre.from += from;
        manoeuvre.to += from;
        list.push_back(manoeuvre);
    };
    for (const int before : {14, 22, 32})
        for (const double speed : {750, 550, 350})
            add(before, {.to = before * 900 / static_cast<int>(speed), .speed = speed});
    for (const int before : {4, 7, 10, 14})
        for (const int tilt : {-1, 1})
            add(before, {.to = 2, .tilt = tilt});
    // Length is the outer loop, so a short stop is tried from all three starts before any longer
    // one.
    for (const int length : {3, 6, 10, 14, 18, 23, 28, 35, 45})
        for (const int before : {18, 30, HINDSIGHT})
            add(before, {.to = length, .speed = 0});
    for (const int before : {20, 35})
        add(before, {.to = before * 4, .speed = 200});
    return list;
}

Outcome tryOut(Ride& ride, double goal, std::optional<Manoeuvre> manoeuvre = {}) {
    return tryInCopy([&] {
        ride.watcher = nullptr;
        if (manoeuvre)
            ride.pilot.manoeuvres.push_back(*manoeuvre);
        return ride.run(goal);
    });
}

int tickOf(const Outcome& trouble) {
    // A stuck ride ends some 60 ticks after its last progress, more than HINDSIGHT, so counting
    // back from its end would miss the cause.
    return trouble.end == Outcome::End::Stuck ? trouble.farthestTick : trouble.tick;
}

/// The first that gets the bike clear of the trouble or, failing that, the one that gets it farthest.
std::optional<Manoeuvre> findRemedy(Ride& ride, const Outcome& trouble, double goal) {
    std::optional<Manoeuvre> best;
    double farthest = trouble.farthest + SOME_GAIN;
    for (const Manoeuvre& remedy : remedies(ride.outcome().tick, tickOf(trouble))) {
        // For trouble at 5200 px, reaching 5700 is enough; a failed try is kept only if it passes
        // 5260 and beats the best so far.
        const Outcome tried = tryOut(ride, std::min(goal, trouble.farthest + CLEAR), remedy);
        if (tried.good())
            return remedy;
        if (tried.farthest > farthest) {
            farthest = tried.farthest;
            best = remedy;
        }
    }
    return best;
}

} // namespace

std::string Lesson::describe() const {
    const std::string action = remedy.tilt != 0    ? (remedy.tilt < 0 ? "leans back" : "leans forward")
                               : remedy.speed == 0 ? "brakes"
                                                   : fmt::format("keeps to {} px/s", remedy.speed);
    return fmt::format("would have {}, so {} for {:.1f} s from {:.1f} s before", trouble.describe(), action,
                       (remedy.to - remedy.from) * TICK, (tickOf(trouble) - remedy.from) * TICK);
}

std::vector<Lesson> rideWithForesight(Ride& ride, double goal) {
    std::vector<Lesson> lessons;
    while (lessons.size() < MAX_LESSONS) {
        const Outcome ahead = tryOut(ride, goal);
        if (ahead.good())
            break;
        // Rides no further if that tick has already passed, as when troubles follow closely.
        ride.run(goal, tickOf(ahead) - HINDSIGHT);
        const std::optional<Manoeuvre> remedy = findRemedy(ride, ahead, goal);
        if (!remedy)
            break;
        ride.pilot.manoeuvres.push_back(*remedy);
        lessons.push_back({ahead, *remedy});
    }
    // Also reached when no remedy was found; the ride then ends as it may, and its outcome tells
    // how.
    ride.run(goal);
    return lessons;
}

} // namespace vrombo::ride
