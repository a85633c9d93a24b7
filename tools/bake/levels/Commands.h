#pragma once

#include "bake/levels/Call.h"

namespace vrombo::bake {

using Commands = std::map<std::string_view, void (*)(Call&)>;

// The commands that are built in. Everything else that a level says is a piece, written with these.

/// Settings, names, the pen, checkpoints, scenery and hints.
Commands trackCommands();

/// Shapes, movers and records of any kind.
Commands objectCommands();

} // namespace vrombo::bake
