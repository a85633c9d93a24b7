/*
 * The command line of the baking tool. run declares the options over their defaults and then
 * either draws one preview or bakes the chosen stages, while bakeAndReport turns the outcome into
 * messages and an exit code. Exceptions from any of this end up in main, which prints them and
 * reports failure.
 */
#include "bake/Bakery.h"
#include "bake/Stages.h"
#include "bake/art/Preview.h"
#include "base/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using namespace vrombo::bake;

void showProgress(std::string_view job, std::size_t done, std::size_t total) {
    fmt::print("[{}/{}] {}\n", done, total, job);
    // Output to a pipe or file is buffered, so without the flush the progress would show up late.
    std::fflush(stdout);
}

int bakeAndReport(std::span<const Stage> stages, const BakeOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const BakeReport report = bakeStages(stages, options);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    // Errors are collected rather than thrown, so a single failed job makes the exit code a
    // failure even if others were baked.
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    // A run that baked nothing prints no summary.
    if (report.baked > 0) {
        fmt::print("Baked {} in {:.1f} s, {} up to date\n", report.baked, time.count(), report.upToDate);
    }
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(int argc, char** argv) {
    std::vector<Stage> stages = allStages();
    // The names serve to check --only, so a misspelt stage is refused instead of silently baking
    // nothing.
    std::vector<std::string> stageNames;
    for (const Stage& stage : stages) {
        stageNames.emplace_back(stage.name);
    }

    std::string content = "content";
    std::string output = "build/release";
    unsigned threads = std::thread::hardware_concurrency();
    std::vector<std::string> only;
    std::vector<std::string> preview;
    double scale = 1;

    CLI::App app("Turns Vrombo's content sources into its application directory.", "vrombo-bake");
    app.add_option("--content", content, "The sources")->capture_default_str()->check(CLI::ExistingDirectory);
    app.add_option("--out", output, "The folder that gets app/ and builtin/")->capture_default_str();
    app.add_option("--only", only, "Bake these stages alone")->delimiter(',')->check(CLI::IsMember(stageNames));
    app.add_option("-j,--jobs", threads, "Jobs at a time")->check(CLI::PositiveNumber);
    app.add_option("--preview", preview, "Draw a picture, or a sheet of a folder, and bake nothing")
        ->expected(2)
        ->option_text("SOURCE OUT.png");
    app.add_option("--scale", scale, "Pixels of the preview for each logical pixel")->check(CLI::PositiveNumber);
    // Returns from run by itself after --help or a bad argument, so nothing below sees unchecked
    // options.
    CLI11_PARSE(app, argc, argv);

    // The option takes exactly two values, so a list that is not empty holds both the source and
    // the target.
    if (!preview.empty()) {
        vrombo::writeTextFile(preview[1], encodePng(drawPreview(preview[0], scale)));
        return EXIT_SUCCESS;
    }
    if (!only.empty()) {
        // Filters the full list instead of following `only`, which keeps the stages in their own
        // order however they were typed.
        std::erase_if(stages, [&](const Stage& stage) { return std::ranges::count(only, stage.name) == 0; });
    }
    // canonical throws if the folder does not exist, which can happen with the default, as the
    // check covers a folder given by the user. The output folder need not exist yet at this point.
    return bakeAndReport(stages, {std::filesystem::canonical(content), output, threads, showProgress});
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
