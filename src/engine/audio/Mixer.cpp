/*
 * Turns the started sounds into one stream of frames. play and playGenerated put a voice on the
 * list, mix sums the voices and limits the result, and retireChannels removes those that are over.
 * Generated voices live from a queue that requestBlocks refills, so game code does not run inside
 * mix. The mutex guards the voices and is not held while game code is called.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace vrombo {
namespace {

/// After a peak the limiter is back from half to full volume in a tenth of a second.
constexpr float LIMITER_RECOVERY = 5.0f / AUDIO_SAMPLE_RATE; // gain per frame

} // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

SoundChannelPtr Mixer::play(SoundPtr sound, double startTime, int repeats, double volume) {
    // An empty sound must not get a voice: RecordedVoice::walk would use up its repeats one by one
    // without moving on.
    if (!sound || sound->frameCount() == 0)
        return nullptr;
    SoundChannelPtr channel = claimChannel(volume);
    if (channel) {
        const double start = std::min(std::max(0.0, startTime), sound->length());
        // 500 ms is frame 22050; a start past the end is moved to the end, where only the repeats
        // are heard.
        const auto startFrame = static_cast<std::size_t>(std::llround(start * AUDIO_SAMPLE_RATE / 1000));
        add(std::make_shared<RecordedVoice>(channel, std::move(sound), startFrame, repeats));
    }
    return channel;
}

SoundChannelPtr Mixer::playGenerated(const Scope& owner, std::function<void(Block)> fillBlock, double volume) {
    SoundChannelPtr channel = claimChannel(volume);
    if (channel) {
        auto voice = std::make_shared<GeneratedVoice>(channel);
        generators_.push_back(std::make_shared<Generator>(Generator{owner.ticket(), std::move(fillBlock), voice}));
        add(std::move(voice));
    }
    return channel;
}

std::size_t Mixer::channelCount() const {
    const std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::ranges::count_if(voices_, [](const auto& voice) { return voice->channel()->isPlaying(); }));
}

SoundChannelPtr Mixer::claimChannel(double volume) const {
    // Only playing channels count, so a stopped one frees its place at once, even while its voice
    // is still on the list.
    if (channelCount() >= MAX_CHANNELS)
        return nullptr;
    auto channel = std::make_shared<SoundChannel>();
    channel->setVolume(volume);
    return channel;
}

void Mixer::add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(mutex_);
    voices_.push_back(std::move(voice));
}

bool Mixer::isRunningLow(const GeneratedVoice& voice) const {
    const std::lock_guard lock(mutex_);
    return voice.queuedFrames() < BLOCK_SIZE;
}

void Mixer::requestBlocks() {
    for (std::size_t i = 0; i < generators_.size(); ++i) { // by index, since a generator may start another
        // The copied pointer keeps this generator in place when fillBlock adds another and the
        // vector moves its storage.
        const std::shared_ptr<Generator> generator = generators_[i];
        if (!generator->owner.alive() || !generator->voice->channel()->isPlaying() || !isRunningLow(*generator->voice))
            continue;
        std::array<StereoFrame, BLOCK_SIZE> block;
        // Called without the lock: fillBlock may call play, which takes the same mutex.
        generator->fillBlock(block);
        const std::lock_guard lock(mutex_);
        generator->voice->enqueue(block);
    }
}

void Mixer::mix(std::span<StereoFrame> out) {
    std::ranges::fill(out, StereoFrame{});
    const std::lock_guard lock(mutex_);
    for (std::size_t done = 0; done < out.size(); done += scratch_.size()) {
        const auto part = out.subspan(done, std::min(scratch_.size(), out.size() - done));
        for (const auto& voice : voices_) {
            if (!voice->isOver())
                voice->addTo(part, std::span(scratch_).first(part.size()));
        }
    }
    limit(out);
}

/// An explosion over the music and the engine ducks the whole mix for a moment instead of clipping it.
void Mixer::limit(std::span<StereoFrame> frames) {
    for (StereoFrame& frame : frames) {
        const float peak = std::max({1.0f, std::abs(frame.left), std::abs(frame.right)});
        // The gain drops at once and climbs slowly: a peak of 2 holds it to at most 0.5 in that
        // very frame, which brings the peak down to 1. As 1 / peak is at most 1, quiet sound is
        // never amplified.
        limiterGain_ = std::min(limiterGain_ + LIMITER_RECOVERY, 1 / peak);
        frame.left *= limiterGain_;
        frame.right *= limiterGain_;
    }
}

void Mixer::skip(std::size_t frames) {
    const std::lock_guard lock(mutex_);
    for (const auto& voice : voices_) {
        if (!voice->isOver())
            voice->skip(frames);
    }
}

// Gives one voice per call, so that the lock is free while a listener of `complete` runs, which
// may start sounds and change the list.
std::shared_ptr<Voice> Mixer::takeFinishedVoice() {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find_if(voices_, [](const auto& voice) { return voice->isOver(); });
    if (found == voices_.end())
        return nullptr;
    std::shared_ptr<Voice> voice = std::move(*found);
    voices_.erase(found);
    return voice;
}

void Mixer::retireChannels() {
    for (const auto& generator : generators_) {
        if (!generator->owner.alive())
            generator->voice->channel()->stop();
    }
    std::erase_if(generators_, [](const auto& generator) { return !generator->voice->channel()->isPlaying(); });

    while (const std::shared_ptr<Voice> voice = takeFinishedVoice()) {
        SoundChannel& channel = *voice->channel();
        // Still playing here means played to the end, not stopped. stop comes first, so that the
        // listener already finds the channel's place free.
        if (channel.isPlaying()) {
            channel.stop();
            channel.complete.dispatch();
        }
    }
}

} // namespace vrombo
