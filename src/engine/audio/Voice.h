#pragma once

#include "engine/audio/SoundChannel.h"

#include <span>

namespace vrombo {

/// The mixer's side of a channel: where its frames come from and how loud they are.
class Voice {
public:
    explicit Voice(SoundChannelPtr channel) : channel_(std::move(channel)) {}
    virtual ~Voice() = default;

    const SoundChannelPtr& channel() const { return channel_; }

    /// Adds the voice's next frames to `out`; `scratch` is working room of the same size.
    void addTo(std::span<StereoFrame> out, std::span<StereoFrame> scratch);
    /// Moves on by `frames` without producing them.
    void skip(std::size_t frames);

    /// It has run out of frames, or has been stopped and has died away.
    bool isOver() const { return ranOut_ || (!channel_->isPlaying() && gain_ <= 0); }

protected:
    /// Both return the number of frames passed, which is fewer than asked for only at the end.
    virtual std::size_t produce(std::span<StereoFrame> out) = 0;
    virtual std::size_t pass(std::size_t frames) = 0;

    std::size_t position() const { return channel_->frame_; }
    void setPosition(std::size_t frame) { channel_->frame_ = frame; }

private:
    float targetGain() const;

    SoundChannelPtr channel_;
    float gain_ = 0;
    bool begun_ = false;
    bool ranOut_ = false;
};

/// Plays a recording from a start frame, and then from its beginning `repeats` more times.
class RecordedVoice final : public Voice {
public:
    RecordedVoice(SoundChannelPtr channel, SoundPtr sound, std::size_t startFrame, int repeats);

private:
    std::size_t produce(std::span<StereoFrame> out) override;
    std::size_t pass(std::size_t frames) override;
    template <class Take>
    std::size_t walk(std::size_t frames, Take take);

    SoundPtr sound_;
    std::unique_ptr<SoundReader> reader_; ///< Opened by the first frame that is really wanted.
    int repeats_;
};

/// Plays blocks that the display thread hands over ahead of time. It is silent when they come late, and never ends.
class GeneratedVoice final : public Voice {
public:
    using Voice::Voice;

    std::size_t queuedFrames() const { return queue_.size(); }
    void enqueue(std::span<const StereoFrame> block) { queue_.insert(queue_.end(), block.begin(), block.end()); }

private:
    std::size_t produce(std::span<StereoFrame> out) override;
    std::size_t pass(std::size_t frames) override;

    std::vector<StereoFrame> queue_;
};

} // namespace vrombo
