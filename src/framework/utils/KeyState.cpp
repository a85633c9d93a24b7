/*
 * Keeps one process-wide list of held key codes, which the stage's key events edit and isDown
 * searches.
 */
#include "framework/utils/KeyState.h"

#include "engine/app/Device.h"

#include <algorithm>
#include <vector>

namespace vrombo {
namespace {

std::vector<unsigned> heldKeys;

} // namespace

void KeyState::activate() {
    constexpr std::size_t FINGERS = 10;
    heldKeys.reserve(FINGERS); // a key pressed in a race then allocates nothing

    Stage& stage = device().stage();
    stage.keyDown.add(stage.scope(), [](const KeyEvent& event) { heldKeys.push_back(event.code); });
    // Erases each copy of the code, so a key whose down event came several times still counts as
    // released.
    stage.keyUp.add(stage.scope(), [](const KeyEvent& event) { std::erase(heldKeys, event.code); });
}

bool KeyState::isDown(unsigned keyCode) {
    return std::ranges::find(heldKeys, keyCode) != heldKeys.end();
}

} // namespace vrombo
