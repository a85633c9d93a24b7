/*
 * Starts the program: a command line that has a ready answer prints it and ends; otherwise the
 * game runs until the device stops, and exceptions become a message and a failure code.
 */
#include "base/Log.h"
#include "engine/app/CommandLine.h"
#include "engine/app/WindowDevice.h"
#include "game/boot/Preloader.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace vrombo;
    try {
        const CommandLine commandLine = CommandLine::parse({argv + 1, argv + argc});
        if (!commandLine.answer.empty()) {
            fmt::print("{}", commandLine.answer);
            return EXIT_SUCCESS;
        }
        setVerboseLog(commandLine.verbose);

        WindowDevice device(commandLine.device);
        // Declared after the device, so it is destroyed first.
        const Preloader game;
        device.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vrombo: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
