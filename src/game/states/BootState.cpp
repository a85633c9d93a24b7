/*
 * Runs the start-up in a fixed order. The settings are read first, then the GUI art loads, and its
 * callback enters startGame, which removes the splash, starts the services and moves on to the
 * menu.
 */
#include "game/states/BootState.h"

#include "base/Log.h"
#include "engine/app/Device.h"
#include "framework/gamecore/StateManager.h"
#include "framework/utils/KeyState.h"
#include "game/assets/AssetsStorage.h"
#include "game/data/CarsData.h"
#include "game/data/GameConfig.h"
#include "game/data/Inventory.h"
#include "game/data/SettingsFile.h"
#include "game/services/AdManager.h"
#include "game/services/ExtensionsManager.h"
#include "game/services/HouseAdManager.h"
#include "game/sounds/SoundStates.h"
#include "game/sounds/Sounds.h"
#include "game/states/RatePrompt.h"
#include "game/states/Routes.h"

namespace vrombo {

void BootState::start() {
    BaseState::start();
    KeyState::activate();
    readSettingsFile("data/car.xml", CarsData::setXml);
    readSettingsFile("data/sounds.xml", [](const XmlElement& xml) { Sounds::instance().setXml(xml); });
    AssetsStorage::loadGui({running(), [this] { startGame(); }});
}

void BootState::startGame() {
    Sounds::instance().loadUnSfx();
    removeSplash_();

    GameConfig::APP_VERSION = Device::applicationVersion();
    logDebug("BootState::startGame>>{}", GameConfig::APP_VERSION);
    HouseAdManager::instance().init();
    AdManager::instance().init();
    Inventory::instance().init();
    // This call is made for its effect, applying the stored mode. It must follow setXml, which
    // sets the engine tone's volume whatever the mode.
    SoundStates::instance();
    ExtensionsManager::instance().init();
    GameConfig::RATE = !RatePrompt::wasAnswered();
    // Comes last because the menu's start reads the inventory and may ask for a house ad.
    states().start(StateName::MENU, true);
}

} // namespace vrombo
