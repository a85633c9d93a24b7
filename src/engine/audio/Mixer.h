#pragma once

#include "base/Scope.h"
#include "engine/audio/SoundChannel.h"

#include <array>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

namespace vrombo {

class GeneratedVoice;
class Voice;

/// Sums the playing channels. `mix` may run on the audio thread; all else, and all game code that the mixer calls,
/// belongs to the display thread.
class Mixer {
public:
    static constexpr std::size_t MAX_CHANNELS = 32;
    static constexpr std::size_t BLOCK_SIZE = 2048; // frames
    static constexpr int ENDLESS = std::numeric_limits<int>::max();

    using Block = std::span<StereoFrame, BLOCK_SIZE>;

    Mixer();
    ~Mixer();

    /// Plays from `startTime` milliseconds, then `repeats` more times from the beginning.
    /// Null when no channel is free or the sound has no length.
    SoundChannelPtr play(SoundPtr sound, double startTime = 0, int repeats = 0, double volume = 1);
    /// Plays what `fillBlock` writes, until it is stopped or `owner` is gone. Null when no channel is free.
    SoundChannelPtr playGenerated(const Scope& owner, std::function<void(Block)> fillBlock, double volume = 1);

    /// The number of channels playing.
    std::size_t channelCount() const;

    /// Asks every generated sound that is running low for a block.
    void requestBlocks();
    /// Writes the next frames of the output.
    void mix(std::span<StereoFrame> out);
    /// Lets that many frames go by unheard; nothing is decoded.
    void skip(std::size_t frames);
    /// Frees the channels that are over and sends their completions.
    void retireChannels();

private:
    struct Generator {
        Ticket owner;
        std::function<void(Block)> fillBlock;
        std::shared_ptr<GeneratedVoice> voice;
    };

    SoundChannelPtr claimChannel(double volume) const;
    void add(std::shared_ptr<Voice> voice);
    std::shared_ptr<Voice> takeFinishedVoice();
    bool isRunningLow(const GeneratedVoice& voice) const;
    void limit(std::span<StereoFrame> frames);

    std::vector<std::shared_ptr<Generator>> generators_;

    mutable std::mutex mutex_; ///< Guards all that follows.
    std::vector<std::shared_ptr<Voice>> voices_;
    std::array<StereoFrame, 512> scratch_;
    float limiterGain_ = 1;
};

} // namespace vrombo
