#include "game/race/bike/PlayerController.h"

#include "engine/app/Keys.h"
#include "framework/utils/KeyState.h"

namespace vrombo {
namespace {

bool isHeld(bool onScreen, unsigned letter, unsigned arrow) {
    return onScreen || KeyState::isDown(letter) || KeyState::isDown(arrow);
}

} // namespace

PlayerController::PlayerController() {
    back_tilt = front_tilt = accel = brake = false;
}

int PlayerController::getDrive() {
    accell = isHeld(accel, 'W', keys::UP);
    CarController::brake = isHeld(PlayerController::brake, 'S', keys::DOWN);
    return int{accell} - int{CarController::brake};
}

int PlayerController::getTilt() {
    return int{isHeld(front_tilt, 'D', keys::RIGHT)} - int{isHeld(back_tilt, 'A', keys::LEFT)};
}

} // namespace vrombo
