/*
 * Turns one stored number into the volumes of the music, the effects and the engine tone, both at
 * launch and at each change of mode.
 */
#include "game/sounds/SoundStates.h"

#include "game/sounds/Sounds.h"

namespace vrombo {
namespace {

constexpr const char* STATE_KEY = "state";

} // namespace

SoundStates& SoundStates::instance() {
    static SoundStates states;
    return states;
}

SoundStates::SoundStates() : save_("sfx"), state_(save_.getValue(STATE_KEY).integer().value_or(MUSIC_AND_EFFECTS)) {
    // A missing number has already become 2 through value_or; one outside 0 to 2 is turned into 2
    // here, which keeps getFrame within 1 to 3.
    if (state_ < SILENT || state_ > MUSIC_AND_EFFECTS)
        state_ = MUSIC_AND_EFFECTS;
    apply();
}

int SoundStates::nextState() {
    state_ = state_ == SILENT ? MUSIC_AND_EFFECTS : state_ - 1;
    apply();
    save_.saveValue(STATE_KEY, state_, false);
    return state_;
}

int SoundStates::getFrame() const {
    // In mode 2 this is 1 + 2 - 2 = 1, and in mode 0 it is 3.
    return 1 + MUSIC_AND_EFFECTS - state_;
}

/// Muted music plays on at volume 0, so that it comes back where it has got to.
void SoundStates::apply() const {
    Sounds& sounds = Sounds::instance();
    const bool effects = state_ != SILENT;
    sounds.tracksMgr.setVolume(state_ == MUSIC_AND_EFFECTS ? 1 : 0);
    sounds.enginePitch.setVolume(effects ? sounds.enginePitchVol : 0);
    sounds.sfxMgr.setVolume(effects ? 1 : 0);
    sounds.sfxMgr.setEnabled(effects);
    if (!effects)
        sounds.sfxMgr.stopAll();
}

} // namespace vrombo
