/*
 * Turns level names into rides and rides into reports. runLevels starts a process for each level,
 * where runLevel first does the checks that were asked for, then the ride that counts, whose
 * watcher feeds the album and the trace. The result crosses back to the parent as JSON and is
 * printed when its turn comes.
 */
#include "ride/LevelRun.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/Text.h"
#include "game/data/GameData.h"
#include "game/data/LevelFiles.h"
#include "game/data/RacesData.h"
#include "game/race/bike/BikeObject.h"
#include "ride/Album.h"
#include "ride/Checks.h"
#include "ride/Fork.h"
#include "ride/Planner.h"
#include "ride/Playtest.h"
#include "support/HeadlessGame.h"

#include <algorithm>
#include <thread>

namespace vrombo::ride {
namespace {

constexpr int TICKS_PER_TRACE = 3;

std::string summary(const Outcome& outcome, const Track& track) {
    if (!outcome.good())
        return outcome.describe();
    // Cuts the time to hundredths. The small addition keeps rounding errors from costing one: 4.35
    // * 100 comes out just below 435 and would be cut to 4.34.
    const double time = std::floor(outcome.time * 100 + 1e-6) / 100;
    // A time equal to a prize earns it: with prizes of 20, 25 and 30, a time of 24.00 s gives two
    // stars.
    const auto stars = std::ranges::count_if(track.prizes, [&](double prize) { return time <= prize; });
    return fmt::format("finished time={:.2f} flips={} crashes=0 stars={}", time, outcome.flips, stars);
}

// y grows downward in the game, so both signs are turned to make height and a raised nose
// positive.
std::string traceLine(const Outcome& outcome, const Senses& senses) {
    return fmt::format("  {:5.1f} s x={:.0f} y={:.0f} speed={:.0f} angle={:.0f}{}\n", outcome.time, outcome.position.x,
                       -outcome.position.y, senses.speed, -toDegrees(senses.rotation), senses.landing ? " flying" : "");
}

LevelResult runLevel(const LevelName& level, const RunOptions& options) {
    HeadlessGame game({.appDir = options.appDir});
    const Track track = Track::read(game.appDir() / levelPath(level.zone, level.number));
    game.startRace(level.zone, level.number, options.skin);
    awaitStart(game);

    // The checks and the throttle ride must come before the ride below, which moves this game on
    // for good.
    const std::vector<std::string> complaints = options.check ? checkLevel(game, track) : std::vector<std::string>{};
    const Outcome onThrottle = options.check || options.verbose ? rideOnThrottleAlone(game, track) : Outcome{};

    const std::string tested = options.players > 0 ? playtest(game, track, options.players) : "";

    std::optional<Album> album;
    if (!options.shots.empty())
        album.emplace(game, options.shots / level.text('-'), options.closeUp);
    std::string trace;
    Ride ride(game, track);
    ride.watcher = [&](const Outcome& outcome) {
        if (album)
            album->watch(outcome);
        if (options.trace && outcome.tick % TICKS_PER_TRACE == 0)
            trace += traceLine(outcome, sense(game.bike()));
    };
    const std::vector<Lesson> lessons = rideWithForesight(ride);
    if (album)
        album->save(track);

    // Without a check there are no complaints and the ride alone decides. The ride on the throttle
    // has no say in `passed`.
    LevelResult result{.passed = ride.outcome().good() && complaints.empty(), .throttleAlone = onThrottle.good()};
    result.report = fmt::format("{} {}\n", level.text(), summary(ride.outcome(), track));
    for (const std::string& complaint : complaints)
        result.report += fmt::format("  FAILS: {}\n", complaint);
    if (options.verbose) {
        for (const Lesson& lesson : lessons)
            result.report += fmt::format("  {}\n", lesson.describe());
        result.report += fmt::format("  on the throttle alone: {}\n", onThrottle.describe());
    }
    result.report += tested + trace;
    return result;
}

// The report is a string of any length, which toBytes cannot carry, hence JSON. unpack reads the
// same three keys.
std::string pack(const LevelResult& result) {
    return toJson(
        Value::Object{{"passed", result.passed}, {"throttle", result.throttleAlone}, {"report", result.report}});
}

LevelResult unpack(std::string_view text) {
    const Value packed = parseJson(text);
    return {packed["passed"].truthy(), packed["throttle"].truthy(), *packed["report"].get<std::string>()};
}

} // namespace

std::vector<LevelName> LevelName::parse(std::string_view text) {
    const auto parts = split(text, ':');
    const int zone = parts.front() == "cyber" ? GameData::CYBER : GameData::CAMPAIGN;
    const int count = zone == GameData::CYBER ? RacesData::MAP_CYBER_COUNT : RacesData::MAP_COUNT;
    const auto range = split(parts.back(), '-');
    // A piece that is no number becomes 0 and is refused below. "7" has a single piece, so front
    // and back both give 7; a name without a colon runs from 1 to the count.
    const double first = parts.size() == 1 ? 1 : parseNumber(range.front()).value_or(0);
    const double last = parts.size() == 1 ? count : parseNumber(range.back()).value_or(0);
    if ((zone == GameData::CAMPAIGN && parts.front() != "campaign") || first < 1 || last < first || last > count)
        throw Error("\"{}\" is no level: try campaign:7, cyber:2-5 or cyber", text);

    std::vector<LevelName> levels;
    for (int number = static_cast<int>(first); number <= last; ++number)
        levels.push_back({zone, number});
    return levels;
}

std::string LevelName::text(char separator) const {
    return fmt::format("{}{}{}", zone == GameData::CYBER ? "cyber" : "campaign", separator, number);
}

std::vector<LevelResult> runLevels(const std::vector<LevelName>& levels, const RunOptions& options) {
    std::vector<Task> tasks;
    // `level` refers to an element of `levels`, not to a local copy, so it is still there when the
    // task runs after this loop.
    for (const LevelName& level : levels)
        tasks.emplace_back([&] { return pack(runLevel(level, options)); });

    std::vector<LevelResult> results;
    // hardware_concurrency may give 0 when the number is unknown, and a width of 0 would start
    // nothing.
    const int width = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    runInCopies(tasks, width, [&](std::size_t index, std::optional<std::string> answer) {
        results.push_back(answer ? unpack(*answer)
                                 : LevelResult{.report = levels[index].text() + " could not be ridden\n"});
        fmt::print("{}", results.back().report);
    });
    return results;
}

} // namespace vrombo::ride
