/*
 * Produces the frames of one playing channel and adds them to the mix. addTo steers the gain and
 * leaves the frames themselves to produce, while skip moves on through pass without decoding.
 * RecordedVoice does both through walk, so heard and unheard playback keep the same position and
 * repeats; GeneratedVoice takes its frames from a queue.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <utility>

namespace vrombo {
namespace {

/// A change of volume or a stop is spread over at most 3 ms: too short to hear as a fade, long enough not to click.
constexpr float MAX_GAIN_STEP = 1.0f / 128; // per frame

} // namespace

float Voice::targetGain() const {
    return channel_->isPlaying() ? std::max(0.0f, static_cast<float>(channel_->volume())) : 0.0f;
}

void Voice::addTo(std::span<StereoFrame> out, std::span<StereoFrame> scratch) {
    const float target = targetGain();
    // A voice starts at its target gain; only later changes are spread out.
    if (!std::exchange(begun_, true))
        gain_ = target;
    if (target == 0 && gain_ == 0) {
        skip(out.size());
        return;
    }
    const std::size_t count = produce(scratch);
    for (std::size_t i = 0; i < count; ++i) {
        // At most one step per frame: from 0.5 down to 0 takes 64 frames.
        gain_ = std::clamp(target, gain_ - MAX_GAIN_STEP, gain_ + MAX_GAIN_STEP);
        out[i].left += gain_ * scratch[i].left;
        out[i].right += gain_ * scratch[i].right;
    }
    ranOut_ = count < out.size();
}

void Voice::skip(std::size_t frames) {
    begun_ = true;
    gain_ = targetGain();
    if (channel_->isPlaying())
        ranOut_ = pass(frames) < frames;
}

RecordedVoice::RecordedVoice(SoundChannelPtr channel, SoundPtr sound, std::size_t startFrame, int repeats)
    : Voice(std::move(channel)), sound_(std::move(sound)), repeats_(repeats) {
    // walk tests for `at == length` and subtracts the two, so the position must never lie past the
    // end.
    setPosition(std::min(startFrame, sound_->frameCount()));
}

/// Calls `take(framesDone, soundFrame, count)` for each unbroken run of the next `frames` frames.
template <class Take>
std::size_t RecordedVoice::walk(std::size_t frames, Take take) {
    const std::size_t length = sound_->frameCount();
    std::size_t at = position();
    std::size_t done = 0;
    while (done < frames) {
        if (at == length) {
            if (repeats_ <= 0)
                break;
            --repeats_;
            at = 0;
        }
        // With a sound of 1000 frames, position 900, one repeat and 300 frames asked for, the runs
        // are 100 from 900 and 200 from 0.
        const std::size_t count = std::min(frames - done, length - at);
        take(done, at, count);
        at += count;
        done += count;
    }
    setPosition(at);
    return done;
}

std::size_t RecordedVoice::produce(std::span<StereoFrame> out) {
    if (!reader_)
        reader_ = sound_->openReader();
    return walk(out.size(), [&](std::size_t done, std::size_t at, std::size_t count) {
        const auto run = out.subspan(done, count);
        // What the reader cannot deliver becomes silence, so the position still follows the
        // sound's length.
        std::ranges::fill(run.subspan(reader_->read(run, at)), StereoFrame{});
    });
}

std::size_t RecordedVoice::pass(std::size_t frames) {
    return walk(frames, [](std::size_t, std::size_t, std::size_t) {});
}

std::size_t GeneratedVoice::produce(std::span<StereoFrame> out) {
    const std::size_t count = std::min(out.size(), queue_.size());
    std::copy_n(queue_.begin(), count, out.begin());
    std::ranges::fill(out.subspan(count), StereoFrame{});
    // An empty queue gives silence but the full count is returned, so this voice never runs out by
    // itself.
    return pass(out.size());
}

std::size_t GeneratedVoice::pass(std::size_t frames) {
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(std::min(frames, queue_.size())));
    setPosition(position() + frames);
    return frames;
}

} // namespace vrombo
