#include "bench/Measures.h"
#include "game/data/GameData.h"
#include "game/data/RacesData.h"
#include "ride/Fork.h"
#include "support/Paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <thread>

namespace {

using namespace vrombo;
using namespace vrombo::bench;
using ride::LevelName;
using ride::tryInCopy;

constexpr int LONG_LEVEL = 10; // copies

struct Weighed {
    LevelName level;
    double update = 0; // ms
};

/// The level of each world, and of the cyber zone, whose update costs most; the heaviest of them first.
std::vector<Weighed> findHeaviest(const std::vector<LevelName>& levels) {
    std::vector<ride::Task> tasks;
    for (const LevelName& level : levels)
        tasks.emplace_back([&] { return std::to_string(measureUpdate(level)); });

    std::map<int, Weighed> byWorld;
    const int width = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    ride::runInCopies(tasks, width, [&](std::size_t index, std::optional<std::string> answer) {
        const LevelName& level = levels[index];
        Weighed& heaviest = byWorld[level.zone == GameData::CYBER ? -1 : (level.number - 1) / RacesData::WORLD_LEN];
        if (const double update = std::stod(answer.value()); update > heaviest.update)
            heaviest = {level, update};
    });

    std::vector<Weighed> heaviest;
    for (const auto& [world, weighed] : byWorld)
        heaviest.push_back(weighed);
    std::ranges::sort(heaviest, std::greater(), &Weighed::update);
    return heaviest;
}

double mebibytesIn(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return static_cast<double>(bytes) / (1 << 20);
}

void printFrames(const std::vector<Weighed>& heaviest) {
    std::vector<Frames> runs;
    for (const Weighed& weighed : heaviest)
        runs.push_back(tryInCopy([&] { return measureFrames(weighed.level); }));
    const auto worst = [&](auto measure) { return std::invoke(measure, std::ranges::max(runs, {}, measure)); };
    const Frames longer = tryInCopy([&] { return measureFrames(heaviest.front().level, LONG_LEVEL); });

    fmt::print("frame_ratio={:.2f}\n", worst([](const Frames& run) { return run.frame / run.layers; }));
    fmt::print("frame_ratio_untinted={:.2f}\n", worst([](const Frames& run) { return run.frame / run.plainLayers; }));
    fmt::print("fps={:.0f}\n", 1000 / worst(&Frames::frame));
    // Each frame time goes against its own run's reference, which takes the machine's load out of the ratio.
    fmt::print("length_ratio={:.2f}\n", (longer.frame / longer.layers) / (runs.front().frame / runs.front().layers));
    fmt::print("draw_calls={}\n", worst(&Frames::drawCalls));
    fmt::print("allocations={}\n", worst(&Frames::allocations));
    fmt::print("allocating_frames={:.0f}%\n", 100 * worst(&Frames::allocatingShare));
    fmt::print("restart_ms={:.2f}\n", worst(&Frames::restart));
    fmt::print("rss_mib={:.0f}\n", worst(&Frames::peakMemory));
}

void printLoads(const std::vector<Weighed>& heaviest) {
    Loads slowest;
    for (const Weighed& weighed : heaviest) {
        const Loads loads = tryInCopy([&] { return measureLoads(weighed.level); });
        slowest = {std::max(slowest.first, loads.first), std::max(slowest.next, loads.next)};
    }
    fmt::print("load_ms={:.0f}\nfirst_load_ms={:.0f}\n", slowest.next, slowest.first);
}

} // namespace

/// Prints the worst figures among the heaviest level of each world. Levels may be named, as for vrombo-ride.
int main(int argc, char** argv) try {
    std::vector<LevelName> levels;
    for (const std::string& name :
         argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{"campaign", "cyber"})
        std::ranges::copy(LevelName::parse(name), std::back_inserter(levels));

    const std::vector<Weighed> heaviest = findHeaviest(levels);
    const LevelName& level = heaviest.front().level;
    const double update = tryInCopy([&] { return measureUpdate(level); });
    fmt::print("heaviest={}\nupdate_us={:.0f}\n", level.text(), 1000 * update);
    fmt::print("update_ratio={:.2f}\n", update / tryInCopy(measureBareUpdate));
    printFrames(heaviest);
    printLoads(heaviest);
    fmt::print("app_mib={:.1f}\n", mebibytesIn(bakedAppDir()));
} catch (const std::exception& error) {
    fmt::print(stderr, "vrombo-bench: {}\n", error.what());
    return 1;
}
