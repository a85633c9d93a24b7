#include "game/race/bike/EngineSounds.h"

#include "game/sounds/Sounds.h"

#include <array>
#include <utility>

namespace vrombo {
namespace {

constexpr double REV_FADE = 1.5; // volume per second

} // namespace

void EngineSounds::start() {
    sndsReady_ = throttle_ = false;
    stopThrottle();
    playLoop();
    accellSnd_ = Sounds::instance().engine_start;
    accellChannel_ = accellSnd_->play();
    if (!accellChannel_)
        return;
    accellChannel_->complete.addOnce(starting_, [this] {
        sndsReady_ = true;
        if (throttle_)
            playNextRev();
    });
}

void EngineSounds::playLoop() {
    stopLoop();
    Sounds::instance().engine_loop->play();
}

void EngineSounds::stopLoop() {
    Sounds::instance().engine_loop->stop();
}

void EngineSounds::update(bool throttle, double time) {
    const bool wasOpen = std::exchange(throttle_, throttle);
    if (!sndsReady_)
        return;
    if (throttle && !wasOpen) {
        playNextRev();
    } else if (!throttle && accellChannel_) {
        const double volume = accellChannel_->volume() - REV_FADE * time;
        if (volume > 0)
            accellChannel_->setVolume(volume);
        else
            stopThrottle();
    }
}

void EngineSounds::stopThrottle() {
    starting_.cancel();
    if (Snd* sound = std::exchange(accellSnd_, nullptr))
        sound->stop();
    accellChannel_.reset();
}

void EngineSounds::playNextRev() {
    const Sounds& sounds = Sounds::instance();
    const std::array revs{sounds.accel01, sounds.accel02, sounds.accel03, sounds.accel04};
    stopThrottle();
    accellSnd_ = revs[accellSndPos_];
    accellSndPos_ = (accellSndPos_ + 1) % revs.size();
    accellChannel_ = accellSnd_->play();
}

} // namespace vrombo
