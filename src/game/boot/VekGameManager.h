#pragma once

#include "framework/gamecore/GameManager.h"

namespace vrombo {

/// Registers the game's seven screen states and starts the first.
class VekGameManager : public GameManager {
public:
    /// `removeSplash` is called once the game can draw a screen of its own.
    VekGameManager(Stage& stage, Sprite& root, std::function<void()> removeSplash);
};

} // namespace vrombo
