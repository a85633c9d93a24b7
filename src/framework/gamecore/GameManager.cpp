/*
 * Publishes the newest manager and its display tree in statics; the destructor clears `game` only
 * if no later manager has replaced it.
 */
#include "framework/gamecore/GameManager.h"

#include "framework/gamecore/StageUtil.h"

namespace vrombo {

GameManager::GameManager(Stage& stage, Sprite& root) {
    game = this;
    StageUtil::stage = &stage;
    StageUtil::root = &root;
}

GameManager::~GameManager() {
    if (game == this)
        game = nullptr;
}

} // namespace vrombo
