#pragma once

#include "base/Signal.h"
#include "engine/audio/Sound.h"

#include <atomic>
#include <memory>

namespace vrombo {

/// The handle on one playing instance of a sound. It stays safe to use after the sound has ended or been dropped.
class SoundChannel {
public:
    /// Sent between frames when the sound has played to its end; a channel that was stopped never sends it.
    Signal<> complete;

    /// Milliseconds from the start of the sound.
    double position() const { return 1000.0 * static_cast<double>(frame_) / AUDIO_SAMPLE_RATE; }

    double volume() const { return volume_; }
    void setVolume(double volume) { volume_ = volume; }

    bool isPlaying() const { return !stopped_; }
    void stop() { stopped_ = true; }

private:
    friend class Voice;

    // The audio thread shares these three and nothing else.
    std::atomic<std::size_t> frame_ = 0;
    std::atomic<double> volume_ = 1;
    std::atomic<bool> stopped_ = false;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

} // namespace vrombo
