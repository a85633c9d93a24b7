/*
 * Puts a state on the display root and gives its callbacks two lifetimes: those in staying_ end
 * once a way out is chosen, those in running_ at stop. A subclass that overrides start or stop has
 * to call the base version too.
 */
#include "game/states/BaseState.h"

#include "base/Log.h"
#include "engine/app/Device.h"
#include "framework/gamecore/GameManager.h"
#include "framework/gamecore/StageUtil.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/sounds/Sounds.h"

namespace vrombo {

void BaseState::start() {
    StageUtil::root->addChild(shared_from_this());
    device().keyDown.add(running_, [this](KeyEvent& event) { handleKeys(event); });
}

void BaseState::stop() {
    running_.cancel();
    staying_.cancel();
    removeFromParent();
}

void BaseState::handleKeys(KeyEvent& event) {
    logDebug("BaseState::handleKeys>>{}", event.code);
    if (event.code == keys::BACK) {
        event.preventDefault();
        event.stopPropagation();
    }
}

StateManager& BaseState::states() {
    return GameManager::game->states;
}

void BaseState::playButtonSound() {
    Sounds::instance().playByKey("button");
}

void BaseState::leave(std::function<void()> route) {
    staying_.cancel();
    // The route is tied to running_ because staying_ has just been cancelled; stop still drops it
    // if it has not run.
    SmallPreloader::instance().showForRoute(running_, std::move(route));
}

void BaseState::leaveFor(std::string state) {
    leave([state = std::move(state)] { states().start(state, true); });
}

} // namespace vrombo
