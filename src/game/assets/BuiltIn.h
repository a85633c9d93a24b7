#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace vrombo {

/// A file that is compiled into the game; empty for an unknown name. There are "splash.jpg", the fonts "plain.ttf",
/// "title.ttf" and "cyber.ttf", and the engine's "EngineLoopSnd.mp3", "AccellSnd0.mp3" to "AccellSnd3.mp3" and
/// "Engine1.mp3".
std::span<const std::byte> builtIn(std::string_view name);

} // namespace vrombo
