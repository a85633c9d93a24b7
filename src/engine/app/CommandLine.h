#pragma once

#include "engine/app/Device.h"

namespace vrombo {

/// What the program was asked to do, with the defaults of this system filled in.
struct CommandLine {
    DeviceOptions device;
    bool verbose = false;
    /// The help or the version, if that is all that was asked for.
    std::string answer;

    /// `arguments` are those after the program's name. Throws an Error of one line for a bad option.
    static CommandLine parse(std::vector<std::string> arguments);
};

} // namespace vrombo
