/*
 * Starts the ad server, writes its address into the application directory, and runs the game as a
 * child process whose exit status becomes its own. The server has to come first, as its port is
 * known only once it is bound, and it lives until main returns, after the game has ended.
 */
#include "houseads/HouseAdServer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Runs `command` to its end, and gives its exit status, or 128 and the signal that ended it.
int runToEnd(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str())); // exec takes them as they are, unchanged
    arguments.push_back(nullptr);

    pid_t child = 0;
    // posix_spawnp returns its error instead of setting errno. The child starts before SIGINT is
    // ignored here, because an ignored signal would stay ignored in the game.
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ))
        throw std::runtime_error(fmt::format("cannot start {}: {}", command[0], std::strerror(error)));
    // Ctrl+C reaches the game too, which then ends by itself; the server must outlive it.
    std::signal(SIGINT, SIG_IGN);
    int status = 0;
    // A signal can interrupt the wait, which is then taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with 3 gives 3, and an end by signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Serves the sample house ads on the loopback address, points a copy of the application directory at "
                 "them, and runs the game until it ends.",
                 "vrombo-house-ads");
    fs::path samples;
    fs::path appDir;
    std::vector<std::string> game;
    app.add_option("--samples", samples, "The sample list, ads.xml, and its pictures")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--app-dir", appDir, "The copy of the application directory that the game runs on")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("game", game, "The game's command line, after --")->required();
    // Returns from main by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    const vrombo::houseads::HouseAdServer server(
        samples, [](std::string_view request) { fmt::print(stderr, "ads: {}\n", request); });
    vrombo::houseads::pointGameAt(appDir, server.houseAdUrl());
    fmt::print(stderr, "ads: the list is at {}18\n", server.houseAdUrl());
    return runToEnd(game);
} catch (const std::exception& error) {
    fmt::print(stderr, "vrombo-house-ads: {}\n", error.what());
    return EXIT_FAILURE;
}
