#include "framework/sound/SoundPitch.h"

#include "engine/app/Device.h"
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

namespace vrombo {
namespace {

/// Fewer than the 44.1 there are, so the tone turns back at nine tenths of its source and the last block before
/// that still finds frames to read.
constexpr double WRAP_FRAMES_PER_MS = 40;

/// The tone turns back wherever a block happens to end, so that block is bent toward the first frame over this many.
constexpr std::size_t LEAD_IN_FRAMES = 64;

StereoFrame between(StereoFrame from, StereoFrame to, double share) {
    const auto t = static_cast<float>(share);
    return {from.left + t * (to.left - from.left), from.right + t * (to.right - from.right)};
}

} // namespace

SoundPitch::SoundPitch(SoundPtr sound, double volume)
    : sourceSound_(std::move(sound)), wrapLimit_(sourceSound_->length() * WRAP_FRAMES_PER_MS), volume_(volume) {}

void SoundPitch::play(double rate) {
    stop();
    setRate(rate);
    pitchChannel_ = device().audio().mixer().playGenerated(
        scope_, [this](Mixer::Block block) { fillBlock(block); }, volume_);
}

void SoundPitch::stop() {
    if (pitchChannel_)
        pitchChannel_->stop();
}

void SoundPitch::setRate(double rate) {
    rate_ = std::max(0.0, rate);
}

void SoundPitch::setVolume(double volume) {
    volume_ = volume;
    if (pitchChannel_)
        pitchChannel_->setVolume(volume);
}

void SoundPitch::fillBlock(std::span<StereoFrame> block) {
    if (frames_.empty())
        frames_ = sourceSound_->decode();

    double position = readPosition_;
    for (StereoFrame& frame : block) {
        frame = frameAt(position);
        position += rate_;
    }

    readPosition_ += static_cast<double>(block.size()) * rate_;
    if (readPosition_ > wrapLimit_) {
        readPosition_ = 0;
        leadIntoStart(block.last(LEAD_IN_FRAMES));
    }
}

StereoFrame SoundPitch::frameAt(double position) const {
    if (position + 1 >= static_cast<double>(frames_.size()))
        return {};
    const auto index = static_cast<std::size_t>(position);
    return between(frames_[index], frames_[index + 1], position - static_cast<double>(index));
}

void SoundPitch::leadIntoStart(std::span<StereoFrame> tail) const {
    const StereoFrame start = frameAt(0);
    for (std::size_t i = 0; i < tail.size(); ++i)
        tail[i] = between(tail[i], start, static_cast<double>(i) / static_cast<double>(tail.size()));
}

} // namespace vrombo
