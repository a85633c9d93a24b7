/*
 * Turns the command line into options and a list of levels, has them ridden, and reduces the
 * results to an exit status: 0 if all is well, 1 if a level or the overall difficulty fails, 2 on
 * an exception.
 */
#include "game/data/GameData.h"
#include "ride/LevelRun.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>

namespace {

using namespace vrombo;
using namespace vrombo::ride;

constexpr int FIRST_DEMANDING_LEVEL = 16;

/// The first level asks for nothing but the throttle; from the second world on, two levels in three ask for more.
bool checkDifficulty(const std::vector<LevelName>& levels, const std::vector<LevelResult>& results) {
    int demanding = 0;
    int easy = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].zone == GameData::CYBER || levels[i].number >= FIRST_DEMANDING_LEVEL) {
            ++demanding;
            easy += results[i].throttleAlone ? 1 : 0;
        }
    fmt::print("The throttle alone finishes level 1: {}; and {} of the {} levels after the first world\n",
               results.front().throttleAlone ? "yes" : "NO", easy, demanding);
    // Multiplying avoids the rounding of a division: of 30 demanding levels, 10 may be easy, but
    // not 11.
    return results.front().throttleAlone && 3 * easy <= demanding;
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Rides Vrombo's levels in the real game, with nothing but a player's four controls.");
    RunOptions options;
    std::vector<std::string> names;
    bool all = false;
    CLI::Option_group* which = app.add_option_group("levels");
    which->add_flag("--all", all, "Every level of both zones");
    which->add_option("--level", names, "campaign:7, cyber:2-5 or cyber");
    // Exactly one of the two must be given, so `--all` can't be mixed with names.
    which->require_option(1);
    app.add_option("--app-dir", options.appDir, "Other content")->check(CLI::ExistingDirectory);
    app.add_option("--shots", options.shots, "Save pictures of the ride and of the whole track here");
    app.add_option("--at", options.closeUp, "Also save the moment at this x at full size")->needs("--shots");
    app.add_option("--bike", options.skin, "The bike to ride")->check(CLI::Range(1, 9));
    app.add_flag("--check", options.check, "Also try a restart, a late start, each checkpoint and careless riding");
    app.add_option("--players", options.players, "Let this many imperfect players try too, and tell where they crash");
    app.add_flag("--verbose", options.verbose, "Tell what the pilot had to learn by trying");
    app.add_flag("--trace", options.trace, "Print place and speed along the ride");
    // Returns from main by itself after a request for help or a faulty argument.
    CLI11_PARSE(app, argc, argv);

    std::vector<LevelName> levels;
    // The campaign comes first, which puts level 1 where `checkDifficulty` expects it. One name
    // may stand for several levels.
    for (const std::string& name : all ? std::vector<std::string>{"campaign", "cyber"} : names)
        std::ranges::copy(LevelName::parse(name), std::back_inserter(levels));

    const std::vector<LevelResult> results = runLevels(levels, options);
    // Judged only when every level was ridden with the checks on; otherwise it counts as fair.
    // Doing this before looking at the single results prints the summary even if a level failed.
    const bool fair = !(all && options.check) || checkDifficulty(levels, results);
    return fair && std::ranges::all_of(results, &LevelResult::passed) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "vrombo-ride: {}\n", error.what());
    return 2;
}
