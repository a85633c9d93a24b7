/*
 * Runs a race frame by frame and turns input, bike events and menu buttons into changes of a few
 * flags. Each unpaused frame advances the clock, steps the world, refreshes the view and then
 * adjusts the engine tone. Bike callbacks score flips and report death or finish. Leaving goes
 * through the post-race state, which reads the world's nextState: empty after a finish, the name
 * of the target state after a restart or an exit.
 */
#include "game/states/RaceState.h"

#include "base/Log.h"
#include "engine/app/Device.h"
#include "framework/gamecore/StateManager.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/data/RacesData.h"
#include "game/gui/common/SfxButton.h"
#include "game/gui/ingame/InGameGUI.h"
#include "game/gui/ingame/RaceTime.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/world/VekGameCore.h"
#include "game/race/world/VekGameView.h"
#include "game/services/AdManager.h"
#include "game/services/GAManager.h"
#include "game/sounds/Sounds.h"
#include "game/states/Routes.h"

namespace vrombo {

namespace {

/// Gives a newcomer a moment to take in the first level of a zone.
constexpr double FIRST_LEVEL_DELAY = 2; // s
constexpr Vec2 SOUND_BUTTON_PLACE{224, -86};

} // namespace

void RaceState::start() {
    BaseState::start();
    VekGameCore& world = VekGameCore::instance();
    playerCar_ = &dynamic_cast<BikeObject&>(*world.car);
    gui_ = &world.view().setupInGameGUI<InGameGUI>();
    SfxButton::instance().show(SOUND_BUTTON_PLACE, *gui_->pause_gui, SfxButton::Plate::Shown);

    // The same object serves race after race, so whatever the last one left behind is cleared
    // here.
    drive_ = paused_ = finished_ = false;
    timer_ = 0;
    // Level 1 holds the controls for 2 s. Other levels get 0, so driving is enabled at once and
    // the countdown branch of runClock() is not entered.
    countdown_ = GameData::raceId == 1 ? FIRST_LEVEL_DELAY : 0;
    CarsData::cars.setDrive(countdown_ == 0);
    const Sounds& sounds = Sounds::instance();
    tone_ = EngineTone({sounds.minPitch, sounds.deltaPitch, sounds.maxAngVel, sounds.fadeSpeed});

    listenToBike();
    listenToGUI();
    device().stage().keyDown.add(running(), [this](const KeyEvent& event) { handleRaceKey(event.code); });
    device().enterFrame.add(running(), [this] { frame(); });
    device().deactivated.add(running(), [this] { setPaused(true); });
    AdManager::instance().hideBanner();
}

void RaceState::stop() {
    SfxButton::instance().hide();
    silenceEngineTone();
    // The post-race state takes stars, score and record from this value, in whole hundredths: 12.5
    // s passes through as 1250 and comes back as 12.5.
    RacesData::data.timer = toHundredths(timer_) / 100.0;
    playerCar_ = nullptr;
    BaseState::stop();
}

void RaceState::handleKeys(KeyEvent& event) {
    BaseState::handleKeys(event);
    // Back can pause but not resume, unlike P and the pause button, which toggle.
    if (event.code == keys::BACK && !paused_)
        setPaused(true);
}

void RaceState::handleRaceKey(unsigned code) {
    switch (code) {
    case 'Q': return exitToMap();
    case 'P': return setPaused(!paused_);
    case 'R': return restartLevel();
    case keys::SPACE: return review();
    }
}

void RaceState::listenToBike() {
    playerCar_->callbackStunt = {running(), [this](int flips) { processStunt(flips); }};
    playerCar_->callbackDie = {running(), [this] { processDie(); }};
    playerCar_->callbackFinish = {running(), [this] { processFinish(); }};
}

void RaceState::listenToGUI() {
    gui_->review.add(running(), [this] { review(); });
    gui_->pause_btn->onTouchBegan(running(), [this] { setPaused(!paused_); });
    gui_->restart_in_btn->pressed.add(running(), [this] { restartLevel(); });
    gui_->pause_gui->resume_btn->pressed.add(running(), [this] {
        playButtonSound();
        setPaused(false);
    });
    gui_->pause_gui->exit_btn->pressed.add(running(), [this] {
        playButtonSound();
        exitToMap();
    });
}

void RaceState::frame() {
    // processFinish() merely sets the flag and the switch waits for the next frame, so the state
    // does not change from inside a bike callback.
    if (finished_) {
        states().start(StateName::POST_RACE);
        return;
    }
    if (paused_)
        return;

    runClock();
    RacesData::TARGET_X = playerCar_->x;
    RacesData::TARGET_Y = playerCar_->y;
    VekGameCore& world = VekGameCore::instance();
    world.update(GameConfig::frameTime);
    world.view().update(playerCar_->speed, timer_, true, GameConfig::frameTime);
    // The world step above can end the race, and then the tone is left for stop() to silence.
    if (!finished_)
        updateEngineTone();
}

// Goes through three phases: the countdown, the wait for the player's first control, and the
// running clock. The frame that notices the first control just sets drive_, so time counts from
// the frame after it.
void RaceState::runClock() {
    if (countdown_ > 0) {
        countdown_ -= GameConfig::frameTime;
        CarsData::cars.setDrive(countdown_ <= 0);
    } else if (drive_) {
        timer_ += GameConfig::frameTime;
    } else {
        drive_ = playerCar_->started;
    }
}

void RaceState::updateEngineTone() {
    tone_.update(playerCar_->accell, playerCar_->backWheel->body->angularVelocity(), GameConfig::frameTime);
    SoundPitch& pitch = Sounds::instance().enginePitch;
    // No rate means silence. Otherwise a sound that is already playing is retuned, not started
    // again.
    const std::optional<double> rate = tone_.rate();
    if (!rate)
        pitch.stop();
    else if (pitch.isPlaying())
        pitch.setRate(*rate);
    else
        pitch.play(*rate);
}

void RaceState::silenceEngineTone() {
    tone_.silence();
    Sounds::instance().enginePitch.stop();
}

void RaceState::processStunt(int flips) {
    gui_->showStunt(flips);
    // Flips shorten the time itself, so they count towards stars and score: two flips take off
    // twice CarsData::FLIP.
    timer_ -= CarsData::FLIP * flips;
}

void RaceState::processDie() {
    logDebug("RaceState::processDie>>");
    // A crash after the finish is still heard, but the race GUI no longer reacts to it.
    if (!finished_)
        gui_->processDie();
    silenceEngineTone();
    Sounds::instance().playDie();
}

void RaceState::processFinish() {
    // Repeated finish events stop here, so one race is tracked as completed once.
    if (std::exchange(finished_, true))
        return;
    GAManager::instance().trackWithLabel("Level Play", "Completed", "Level " + std::to_string(GameData::raceId));
    gui_->processFinish();
    // The empty name is what tells PostRaceState that this was a finish.
    VekGameCore::instance().nextState.clear();
    Sounds::instance().playFlip();
}

void RaceState::review() {
    // Works just for a dead bike in a race that is neither paused nor over.
    if (finished_ || paused_ || !playerCar_->dead)
        return;
    logDebug("RaceState::review>>safe point {}", playerCar_->safeId);
    playerCar_->review();
    gui_->processReview();
    // From a safe point the clock runs on with the time already spent. With a negative id the
    // whole world restarts, the time returns to 0 and the clock waits for a control again; the
    // countdown is not repeated.
    if (playerCar_->safeId >= 0) {
        VekGameCore::instance().restartFromSafePoint(playerCar_->safeId);
    } else {
        VekGameCore::instance().restart();
        drive_ = false;
        timer_ = 0;
    }
}

void RaceState::setPaused(bool value) {
    if (finished_)
        return;
    logDebug("RaceState::setPaused>>{}", value);
    paused_ = value;
    gui_->showPause(paused_);
    if (paused_) {
        // Resuming needs no counterpart to this, because the next frame starts the tone again if
        // it has a rate.
        silenceEngineTone();
        playerCar_->stopEngine();
        AdManager::instance().showBanner();
    } else {
        playerCar_->resumeEngine();
        AdManager::instance().hideBanner();
    }
}

void RaceState::restartLevel() {
    processClose(StateName::PRE_RACE);
}

void RaceState::exitToMap() {
    processClose(mapOfZone(GameData::zoneID));
}

void RaceState::processClose(std::string nextState) {
    // Once finished, a late restart or exit is dropped, since it would fill the nextState that
    // marks the finish.
    if (finished_)
        return;
    VekGameCore::instance().nextState = std::move(nextState);
    states().start(StateName::POST_RACE);
}

} // namespace vrombo
