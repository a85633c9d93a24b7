/*
 * Turns the program's arguments into device options. CLI11 writes into variables bound by
 * reference, so nothing is read from them until the parse has succeeded. Only then are size and
 * service mode converted from text, the seed drawn and the empty directories filled in. A request
 * for help or the version leaves early with just the answer.
 */
#include "engine/app/CommandLine.h"

#include "base/Error.h"
#include "base/Text.h"

#include <CLI/CLI.hpp>
#include <SDL_filesystem.h>

#include <random>

namespace vrombo {
namespace {

constexpr int MIN_SCREEN_SIDE = 120;  // px
constexpr int MAX_SCREEN_SIDE = 8192; // px

PixelSize parseSize(std::string_view text) {
    std::vector<int> sides;
    for (const std::string_view piece : split(text, 'x')) {
        // A 0 marks a bad side: text that is no number becomes 0, which lies below the minimum,
        // and a fraction or a side out of range is stored as 0. So "100x720" gives 0 and 720 and
        // is refused below.
        const double side = parseNumber(piece).value_or(0);
        const bool valid = side == std::floor(side) && side >= MIN_SCREEN_SIDE && side <= MAX_SCREEN_SIDE;
        sides.push_back(valid ? static_cast<int>(side) : 0);
    }
    if (sides.size() != 2 || sides[0] == 0 || sides[1] == 0)
        throw Error("--size: \"{}\" is not WIDTHxHEIGHT with sides of {} to {} pixels", text, MIN_SCREEN_SIDE,
                    MAX_SCREEN_SIDE);
    return {sides[0], sides[1]};
}

std::filesystem::path programDir() {
    // SDL hands over ownership of this string, hence the deleter. It is null when SDL can't tell,
    // and the current directory serves instead.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
    return path ? path.get() : ".";
}

std::filesystem::path userDataDir() {
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share";
    throw Error("there is no home directory to save in: give --save-dir");
}

} // namespace

CommandLine CommandLine::parse(std::vector<std::string> arguments) {
    CommandLine result;
    DeviceOptions& options = result.device;
    // The default travels as text, so it passes through parseSize like a size the user gives, and
    // the help can show it.
    std::string size = fmt::format("{}x{}", options.size.width, options.size.height);
    std::string services = "none";

    CLI::App app("Vrombo, a motorbike stunt racing game.", "vrombo");
    app.add_option("--size", size, "The window's size")->option_text(fmt::format("WxH [{}]", size));
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--app-dir", options.appDir, "The baked content; by default \"app\" beside the program")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--save-dir", options.saveDir, "Where progress is kept; by default in the user's data directory")
        ->option_text("DIR");
    app.add_option("--services", services, "No ads and analytics (the default), or local stand-ins for them")
        ->option_text("none|local")
        ->check(CLI::IsMember({"none", "local"}));
    app.add_flag("--verbose", result.verbose, "Print the debug log");
    app.set_version_flag("--version", "vrombo " + Device::applicationVersion(), "Print the version and exit");

    try {
        std::ranges::reverse(arguments); // the parser takes them from the back
        app.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // CLI11 derives the help and version calls from ParseError, so their handlers must stand
        // before that one. The device options returned here keep their plain defaults, with no
        // directories filled in.
        return {.answer = app.help()};
    } catch (const CLI::CallForVersion&) {
        return {.answer = app.version() + '\n'};
    } catch (const CLI::ParseError& error) {
        throw Error("{} (try --help)", error.what());
    }

    options.size = parseSize(size);
    options.services = services == "local" ? ServiceMode::Local : ServiceMode::None;
    options.seed = std::random_device()();
    if (options.appDir.empty())
        options.appDir = programDir() / "app";
    // userDataDir is asked only when needed, since it throws without a home directory; --save-dir
    // avoids that.
    if (options.saveDir.empty())
        options.saveDir = userDataDir() / "vrombo";
    return result;
}

} // namespace vrombo
