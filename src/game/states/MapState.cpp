/*
 * Loads a zone's map art, shows the map and leads on to a race or another screen. The subclass
 * names the art and builds the GUI; showMap connects its buttons through staying(), so they go
 * dead once leaveFor is called. playLevel loads the level before it gives anything up, so after a
 * failure the map can still be used.
 */
#include "game/states/MapState.h"

#include "base/Error.h"
#include "base/Log.h"
#include "game/data/GameData.h"
#include "game/data/LevelFiles.h"
#include "game/gui/common/Dialog.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/gui/map/CyberLevelMapGUI.h"
#include "game/gui/map/LevelMapGUI.h"
#include "game/services/AdManager.h"
#include "game/sounds/Sounds.h"
#include "game/states/Routes.h"

namespace vrombo {

void MapState::start() {
    BaseState::start();
    GameData::raceId = -1;
    enqueueArt(assets_);
    assets_.load(staying(), [this](const ScreenArt& art) { showMap(art); });
    AdManager::instance().showBanner();
}

void MapState::stop() {
    assets_.dispose();
    BaseState::stop();
}

void MapState::reportLoadFailure() {
    // Without a map the failure is only noted. showMap calls this again once gui_ is set, which
    // then clears the flag and opens the popup.
    failureToReport_ = !gui_;
    if (gui_)
        Dialog::open<InfoPopup>(*gui_, "Level could not be loaded");
}

void MapState::goTo(std::string state) {
    stopping_ = true;
    playButtonSound();
    leaveFor(std::move(state));
}

void MapState::handleKeys(KeyEvent& event) {
    BaseState::handleKeys(event);
    // Keys still arrive after goTo, since their listener lasts until stop; stopping_ keeps a
    // second Back from starting another route.
    if (event.code == keys::BACK && !stopping_)
        goTo(StateName::MENU);
}

void MapState::showMap(const ScreenArt& art) {
    gui_ = createGUI(art);
    addChild(gui_);
    gui_->back_btn->pressed.add(staying(), [this] { goTo(StateName::MENU); });
    gui_->race_btn->pressed.add(staying(), [this] {
        playButtonSound();
        playLevel(gui_->maxId);
    });
    // The index counts from 0 and races from 1, so index 4 plays race 5.
    gui_->select.add(staying(), [this](int index) { playLevel(index + 1); });
    if (failureToReport_)
        reportLoadFailure();

    SmallPreloader::instance().hide();
    Sounds::instance().loadMenuSfx(staying(), [] { Sounds::instance().playMenuTrack(); });
}

void MapState::playLevel(int raceId) {
    try {
        loadLevel(zoneId_, raceId);
    } catch (const Error& error) {
        logError("MapState::playLevel>>{}", error.what());
        reportLoadFailure();
        return;
    }
    touchable = false;
    // The music is freed on the way to a race but not in goTo, whose screens go on playing it.
    Sounds::instance().menuClear();
    leaveFor(StateName::PRE_RACE);
}

LevelMapState::LevelMapState() : MapState(GameData::CAMPAIGN) {}

void LevelMapState::enqueueArt(ScreenSet& set) const {
    LevelMapGUI::enqueueArt(set);
}

std::shared_ptr<MapGUI> LevelMapState::createGUI(const ScreenArt& art) {
    auto gui = std::make_shared<LevelMapGUI>(art);
    gui->cyber_btn->pressed.add(staying(), [this] { goTo(StateName::CYBER_LEVEL_MAP); });
    return gui;
}

CyberLevelMapState::CyberLevelMapState() : MapState(GameData::CYBER) {}

void CyberLevelMapState::enqueueArt(ScreenSet& set) const {
    CyberLevelMapGUI::enqueueArt(set);
}

std::shared_ptr<MapGUI> CyberLevelMapState::createGUI(const ScreenArt& art) {
    return std::make_shared<CyberLevelMapGUI>(art);
}

} // namespace vrombo
