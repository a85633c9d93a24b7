#pragma once

#include "engine/display/Sprite.h"
#include "game/boot/VekGameManager.h"

#include <optional>

namespace vrombo {

/// The root of the display tree, to which the screens and the race view add themselves.
class GameRoot : public Sprite {
public:
    /// Starts the game. The root must be on the stage.
    void start(std::function<void()> removeSplash) { manager_.emplace(*stage(), *this, std::move(removeSplash)); }

private:
    std::optional<VekGameManager> manager_;
};

} // namespace vrombo
