/*
 * Closes a race and decides where the player goes next. An empty nextState in the world means a
 * finish: the result is stored, a rating question or an ad may follow, and then the results screen
 * appears. A filled nextState skips all that. Both paths end in handOver(), which starts the next
 * state from the leave callback. The flags in RacesData::data tell stop() whether to keep the
 * world, and tell the pre-race state what it can reuse.
 */
#include "game/states/PostRaceState.h"

#include "engine/app/Device.h"
#include "framework/gamecore/StateManager.h"
#include "framework/utils/GameAPI.h"
#include "game/assets/RaceAssetsLoader.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/RacesData.h"
#include "game/gui/ingame/FinishGUI.h"
#include "game/gui/ingame/InGameGUI.h"
#include "game/gui/map/CyberCompletePopup.h"
#include "game/gui/shop/BikePrices.h"
#include "game/race/camera/CameraZone.h"
#include "game/race/world/VekGameCore.h"
#include "game/race/world/VekGameView.h"
#include "game/services/AdManager.h"
#include "game/states/RaceWorld.h"
#include "game/states/RatePrompt.h"
#include "game/states/Routes.h"
#include "game/states/Scoring.h"

namespace vrombo {

namespace {

constexpr double RESULTS_DELAY = 1;        // s after the finish
constexpr double AFTER_RATING_DELAY = 0.5; // s, in which the last question slides away
constexpr double CYBER_POPUP_DELAY = 2;    // s, in which the gears fall into place

VekGameView& view() {
    return VekGameCore::instance().view();
}

} // namespace

void PostRaceState::start() {
    BaseState::start();
    const std::string& nextState = VekGameCore::instance().nextState;
    if (nextState.empty())
        celebrate();
    else if (nextState == StateName::PRE_RACE)
        restartLevel();
    else
        leaveLevel(nextState);
}

void PostRaceState::stop() {
    BaseState::stop();
    stepping_.cancel();
    if (dialogs_)
        std::exchange(dialogs_, nullptr)->dispose();
    view().hideFinishGUI();
    view().releaseIngameGUI();
    CameraZone::current = nullptr;

    RaceData& race = RacesData::data;
    race.camera = nullptr;
    // Must come before the test of restarted below, because the reset works on the same record.
    if (Inventory::instance().skin() != RaceAssetsLoader::currentBike)
        race.reset();
    if (!race.restarted)
        RaceWorld::release();
}

void PostRaceState::celebrate() {
    device().enterFrame.add(stepping_, [] { VekGameCore::instance().update(GameConfig::frameTime); });
    device().stage().keyDown.add(staying(), [this](const KeyEvent& event) {
        if (event.code == keys::SPACE)
            nextLevel();
        else if (event.code == 'R')
            restartLevel();
    });

    constexpr int CYBER_BIKE = GameData::CYBER_BIKE_ID;
    // Taken before storeResult(), since the new result can change what canAfford() says. The popup
    // is due when the bike was neither owned nor affordable before this finish and is affordable
    // after it.
    const bool cyberBikeWasOutOfReach = !Inventory::instance().isSkinAvailable(CYBER_BIKE) && !canAfford(CYBER_BIKE);
    storeResult();
    checkEventPopup_ = cyberBikeWasOutOfReach && canAfford(CYBER_BIKE);

    // The cyber popup rules out the rating question, so one finish does not raise both.
    const bool mustShowRate = !checkEventPopup_ && RatePrompt::isDue(GameData::raceId);
    device().clock().delayCall(staying(), RESULTS_DELAY, [this, mustShowRate] {
        if (mustShowRate)
            askForRating();
        else
            showInterstitial();
    });
    AdManager::instance().showBanner();
}

void PostRaceState::storeResult() {
    const LevelRecord& level = *RacesData::map();
    Inventory& inventory = Inventory::instance();
    RaceData& race = RacesData::data;
    race.stars = countStars(level.settings.prizes, race.timer);
    race.improved = inventory.setRaceResult(GameData::zoneID, GameData::raceId, race.stars, race.timer);
    // Without an improvement no score is sent. With one, it is the return value of setScore() that
    // goes out, not the score of this race.
    if (race.improved) {
        const int score = raceScore(level.id, level.settings.prizes, race.timer);
        GameAPI::submitScore(inventory.setScore(GameData::zoneID, GameData::raceId, score));
    }
    inventory.flush(); // a phone may kill the game during the ad that follows
}

void PostRaceState::showInterstitial() {
    // True means that an ad is coming: the world stops stepping, and the callback brings up the
    // results later. On false they are shown at once.
    if (AdManager::instance().showInterstitial(staying(), [this] { showResults(); }))
        stepping_.cancel();
    else
        showResults();
}

void PostRaceState::askForRating() {
    RatePrompt::ask(dialogs(), staying(),
                    [this] { device().clock().delayCall(staying(), AFTER_RATING_DELAY, [this] { showResults(); }); });
}

void PostRaceState::showResults() {
    FinishGUI& results = view().showFinishGUI<FinishGUI>();
    results.next_btn->pressed.add(staying(), [this] { nextLevel(); });
    results.exit_btn->pressed.add(staying(), [this] { exitToMap(); });
    view().ingameGUI<InGameGUI>()->restart_in_btn->pressed.add(staying(), [this] { restartLevel(); });
    if (checkEventPopup_) {
        // Touches stay held through the 2 s delay and the popup itself, until the popup's close
        // callback lets them go.
        results.holdTouches(true);
        device().clock().delayCall(staying(), CYBER_POPUP_DELAY, [this] { showCyberPopup(); });
    }
}

void PostRaceState::showCyberPopup() {
    const Callback<> onClose(running(), [] { view().finishGUI<FinishGUI>()->holdTouches(false); });
    Dialog::open<CyberCompletePopup>(dialogs(), onClose);
}

Sprite& PostRaceState::dialogs() {
    if (!dialogs_)
        dialogs_ = std::make_shared<Sprite>();
    view().gui->addChild(dialogs_);
    return *dialogs_;
}

void PostRaceState::restartLevel() {
    // The level map stays set as well, so the pre-race state skips both reading and loading and
    // puts the standing world back to its start.
    RacesData::data.assetsReady = RacesData::data.restarted = true;
    handOver(StateName::PRE_RACE);
}

void PostRaceState::nextLevel() {
    playButtonSound();
    // The route is worked out from the race just finished, so raceId goes up afterwards. It goes
    // up even when the route leads to a map.
    leaveLevel(routeAfter(GameData::zoneID, GameData::raceId, Inventory::instance().worlds(), checkEventPopup_));
    ++GameData::raceId;
}

void PostRaceState::exitToMap() {
    playButtonSound();
    leaveLevel(mapOfZone(GameData::zoneID));
}

// Takes the name by value, because start() passes a reference to the very nextState that
// handOver() overwrites. Clearing the map makes the next pre-race state read its level anew.
void PostRaceState::leaveLevel(std::string nextState) {
    RacesData::data.reset();
    RacesData::setMap(nullptr);
    handOver(std::move(nextState));
}

void PostRaceState::handOver(std::string nextState) {
    VekGameCore::instance().nextState = std::move(nextState);
    leave([] { states().start(VekGameCore::instance().nextState); });
}

} // namespace vrombo
