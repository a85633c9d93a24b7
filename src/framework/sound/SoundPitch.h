#pragma once

#include "engine/audio/SoundChannel.h"

#include <span>
#include <vector>

namespace vrombo {

/// Plays a sound round and round at a rate that can change while it plays: the engine tone.
class SoundPitch {
public:
    explicit SoundPitch(SoundPtr sound, double volume = 1);

    /// Goes on from where it was last stopped. When no channel is free the tone stays silent.
    void play(double rate = 1);
    void stop();
    bool isPlaying() const { return pitchChannel_ && pitchChannel_->isPlaying(); }

    /// Source frames per output frame, never negative. A change is heard with the next block.
    double rate() const { return rate_; }
    void setRate(double rate);

    double volume() const { return volume_; }
    void setVolume(double volume);

private:
    void fillBlock(std::span<StereoFrame> block);
    /// Between two source frames; silence beyond the last.
    StereoFrame frameAt(double position) const;
    void leadIntoStart(std::span<StereoFrame> tail) const;

    SoundPtr sourceSound_;
    std::vector<StereoFrame> frames_; ///< The source, decoded when the first block is asked for.
    double wrapLimit_;                // source frames
    double readPosition_ = 0;         // source frames
    double rate_ = 1;
    double volume_;
    SoundChannelPtr pitchChannel_;
    Scope scope_;
};

} // namespace vrombo
