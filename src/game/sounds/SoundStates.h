#pragma once

#include "framework/utils/SaveLocalUtil.h"

namespace vrombo {

/// The player's sound mode, kept across runs.
class SoundStates {
public:
    static constexpr int SILENT = 0;
    static constexpr int EFFECTS_ONLY = 1;
    static constexpr int MUSIC_AND_EFFECTS = 2;

    /// The first call reads the stored mode and applies it.
    static SoundStates& instance();

    int state() const { return state_; }
    /// Steps 2, 1, 0, 2 and returns the new mode.
    int nextState();
    /// The picture that the sound button shows: 1 for music and effects, 2 for effects only, 3 for silence.
    int getFrame() const;

private:
    SoundStates();
    void apply() const;

    SaveLocalUtil save_;
    int state_;
};

} // namespace vrombo
