#include "game/states/BootState.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/Device.h"
#include "framework/gamecore/StateManager.h"
#include "framework/utils/KeyState.h"
#include "game/assets/AssetsStorage.h"
#include "game/data/CarsData.h"
#include "game/data/ErrorContext.h"
#include "game/data/GameConfig.h"
#include "game/data/Inventory.h"
#include "game/services/AdManager.h"
#include "game/services/ExtensionsManager.h"
#include "game/services/HouseAdManager.h"
#include "game/sounds/SoundStates.h"
#include "game/sounds/Sounds.h"
#include "game/states/RatePrompt.h"
#include "game/states/Routes.h"

namespace vrombo {

namespace {

void loadSoundSettings() {
    const std::filesystem::path file = device().appDir() / "data/sounds.xml";
    const std::string text = readTextFile(file);
    within(file.string(), [&] { Sounds::instance().setXml(parseXml(text)); });
}

} // namespace

void BootState::start() {
    BaseState::start();
    KeyState::activate();
    CarsData::loadSettings();
    loadSoundSettings();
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
    SoundStates::instance();
    ExtensionsManager::instance().init();
    GameConfig::RATE = !RatePrompt::wasAnswered();
    states().start(StateName::MENU, true);
}

} // namespace vrombo
