/*
 * Registers one entry per screen in the state table and then starts the boot state, so
 * constructing the object is enough to set the game going.
 */
#include "game/boot/VekGameManager.h"

#include "game/states/BootState.h"
#include "game/states/MapState.h"
#include "game/states/MenuState.h"
#include "game/states/PostRaceState.h"
#include "game/states/PreRaceState.h"
#include "game/states/RaceState.h"
#include "game/states/Routes.h"

namespace vrombo {

VekGameManager::VekGameManager(Stage& stage, Sprite& root, std::function<void()> removeSplash)
    : GameManager(stage, root) {
    // Registered with a factory because this state needs an argument; the callback is moved into
    // the closure so that it outlives the constructor.
    states.add(StateName::BOOT, [remove = std::move(removeSplash)] { return std::make_shared<BootState>(remove); });
    states.add<MenuState>(StateName::MENU);
    states.add<LevelMapState>(StateName::LEVEL_MAP);
    states.add<CyberLevelMapState>(StateName::CYBER_LEVEL_MAP);
    states.add<PreRaceState>(StateName::PRE_RACE);
    states.add<RaceState>(StateName::RACE);
    states.add<PostRaceState>(StateName::POST_RACE);
    // Comes last, so that every state is registered before the first one runs.
    states.start(StateName::BOOT);
}

} // namespace vrombo
