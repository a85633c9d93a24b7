#pragma once

#include "framework/gamecore/StateManager.h"

namespace vrombo {

class Sprite;
class Stage;

/// Owns the screen states of the run. A game's subclass registers them and starts the first.
class GameManager {
public:
    /// Becomes `game` and publishes the display tree in `StageUtil`, so both are there when the first state starts.
    GameManager(Stage& stage, Sprite& root);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;
    virtual ~GameManager();

    static inline GameManager* game = nullptr;

    StateManager states;
};

} // namespace vrombo
