#pragma once

#include "base/Scope.h"
#include "engine/audio/SoundChannel.h"

namespace vrombo {

class Snd;

/// The sounds of the bike's engine: its start, its idle loop and a rev whenever the throttle opens.
class EngineSounds {
public:
    /// Plays the start sound and the loop. No rev is heard until the start sound has ended.
    void start();
    void playLoop();
    void stopLoop();

    /// On every update in which the bike is ridden.
    void update(bool throttle, double time);
    /// Nobody holds the throttle any more; what is playing plays out.
    void letGo() { throttle_ = false; }
    /// Stops the start sound or the rev.
    void stopThrottle();

private:
    void playNextRev();

    Snd* accellSnd_ = nullptr;
    SoundChannelPtr accellChannel_;
    std::size_t accellSndPos_ = 0;
    bool sndsReady_ = false;
    bool throttle_ = false;
    Scope starting_;
};

} // namespace vrombo
