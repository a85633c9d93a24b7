/*
 * Surveys the levels in parallel, then measures the heaviest ones one at a time and prints each
 * figure as a key=value line. The survey's replays are passed on to the measurements, so a
 * surveyed level is not piloted again. Whatever makes a game runs in a copy of this process,
 * through runInCopies or tryInCopy, since each measurement needs a process of its own.
 */
#include "base/Error.h"
#include "bench/Measures.h"
#include "game/data/GameData.h"
#include "game/data/RacesData.h"
#include "ride/Fork.h"
#include "support/Paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <thread>

namespace {

using namespace vrombo;
using namespace vrombo::bench;
using ride::LevelName;
using ride::tryInCopy;

constexpr int LONG_LEVEL = 10; // copies

std::vector<Survey> surveyAll(const std::vector<LevelName>& levels) {
    std::vector<ride::Task> tasks;
    tasks.reserve(levels.size());
    // Each task holds a reference into `levels`, which therefore has to outlive runInCopies.
    for (const LevelName& level : levels)
        tasks.emplace_back([&] { return ride::toBytes(survey(level)); });

    std::vector<Survey> surveys;
    // hardware_concurrency may give 0 when it cannot tell.
    const int width = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    ride::runInCopies(tasks, width, [&](std::size_t index, std::optional<std::string> answer) {
        if (!answer)
            throw Error("{} could not be ridden", levels[index].text());
        // Each survey carries its level in the replay, so nothing later depends on the order in
        // which they are added.
        surveys.push_back(ride::fromBytes<Survey>(*answer));
    });
    return surveys;
}

/// The level of each world, and of the cyber zone, that has most to draw; the fullest of them first.
std::vector<Replay> fullestOfEachWorld(std::vector<Survey> surveys) {
    std::ranges::sort(surveys, std::greater(), &Survey::overdraw);
    std::set<int> worlds;
    std::vector<Replay> fullest;
    for (const Survey& survey : surveys) {
        const auto [zone, number] = survey.replay.level();
        // insert tells whether the world is new, and the sort has put each world's fullest level
        // first. Levels 1 to WORLD_LEN give world 0, the next one starts world 1, and all cyber
        // levels share -1, which no campaign level can have.
        if (worlds.insert(zone == GameData::CYBER ? -1 : (number - 1) / RacesData::WORLD_LEN).second)
            fullest.push_back(survey.replay);
    }
    return fullest;
}

double mebibytesIn(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return static_cast<double>(bytes) / (1 << 20);
}

void printUpdate(const Replay& heaviest) {
    // Measured again on its own, because the survey's times come from copies that ran side by
    // side.
    const double update = tryInCopy([&] { return measureUpdate(heaviest); });
    fmt::print("heaviest={}\nupdate_us={:.0f}\n", heaviest.level().text(), 1000 * update);
    fmt::print("update_ratio={:.2f}\n", update / tryInCopy(measureBareUpdate));
}

void printFrames(const std::vector<Replay>& fullest) {
    std::vector<Frames> runs;
    runs.reserve(fullest.size());
    for (const Replay& replay : fullest)
        runs.push_back(tryInCopy([&] { return measureFrames(replay); }));
    // Each figure is the highest over the runs by that very measure, so two printed figures can
    // come from different levels.
    const auto worst = [&](auto measure) { return std::invoke(measure, std::ranges::max(runs, {}, measure)); };

    fmt::print("fullest={}\n", fullest.front().level().text());
    fmt::print("frame_ratio={:.2f}\n", worst([](const Frames& run) { return run.frame / run.layers; }));
    fmt::print("frame_ratio_untinted={:.2f}\n", worst([](const Frames& run) { return run.frame / run.plainLayers; }));
    // The slowest mean frame sets this: 12.5 ms gives 80.
    fmt::print("fps={:.0f}\n", 1000 / worst(&Frames::frame));
    fmt::print("allocations={}\n", worst(&Frames::allocations));
    fmt::print("allocating_frames={:.0f}%\n", 100 * worst(&Frames::allocatingShare));
    fmt::print("restart_ms={:.2f}\n", worst(&Frames::restart));
    fmt::print("rss_mib={:.0f}\n", worst(&Frames::peakMemory));
}

/// The first level of the campaign, whose plain ride holds up along ten copies of itself: the rides of most levels
/// only lead to their own finish.
void printLength(const std::vector<Survey>& surveys) {
    const LevelName first{GameData::CAMPAIGN, 1};
    const auto given = std::ranges::find_if(surveys, [&](const Survey& survey) {
        return survey.replay.level().zone == first.zone && survey.replay.level().number == first.number;
    });
    // Levels named on the command line may leave the first one out, and then it is surveyed here.
    const Replay replay = given != surveys.end() ? given->replay : tryInCopy([&] { return survey(first); }).replay;

    // Each frame time goes against its own run's reference, which takes the machine's load out of the ratio.
    const auto cost = [&](int copies) {
        const Frames run = tryInCopy([&] { return measureFrames(replay, copies); });
        return run.frame / run.layers;
    };
    // Both runs follow the same controls, so a ratio of 1 would mean that the nine extra copies
    // cost nothing.
    fmt::print("length_ratio={:.2f}\n", cost(LONG_LEVEL) / cost(1));
}

void printLoads(const std::vector<Replay>& fullest) {
    Loads slowest;
    for (const Replay& replay : fullest) {
        const Loads loads = tryInCopy([&] { return measureLoads(replay.level()); });
        // The two maxima are independent and may come from different levels.
        slowest = {std::max(slowest.first, loads.first), std::max(slowest.next, loads.next)};
    }
    fmt::print("load_ms={:.0f}\nfirst_load_ms={:.0f}\n", slowest.next, slowest.first);
}

} // namespace

/// Rides every level, times the heaviest and prints the worst figures. Levels may be named, as for vrombo-ride.
int main(int argc, char** argv) try {
    std::vector<LevelName> levels;
    for (const std::string& name :
         argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{"campaign", "cyber"})
        std::ranges::copy(LevelName::parse(name), std::back_inserter(levels));

    const std::vector<Survey> surveys = surveyAll(levels);
    const std::vector<Replay> fullest = fullestOfEachWorld(surveys);
    printUpdate(std::ranges::max(surveys, {}, &Survey::update).replay);
    const Survey& busiest = std::ranges::max(surveys, {}, &Survey::drawCalls);
    fmt::print("busiest={}\ndraw_calls={}\n", busiest.replay.level().text(), busiest.drawCalls);
    printFrames(fullest);
    printLength(surveys);
    printLoads(fullest);
    fmt::print("app_mib={:.1f}\n", mebibytesIn(bakedAppDir()));
} catch (const std::exception& error) {
    fmt::print(stderr, "vrombo-bench: {}\n", error.what());
    return 1;
}
