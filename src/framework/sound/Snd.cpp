/*
 * Plays a sound through the device's mixer and keeps a list of the channels it has started. Their
 * volume is the product of the sound's own, its group's and a mute factor, and it is set again
 * whenever one of these changes. Muting, unmuting and a fading stop share one ramp of that factor,
 * driven by a timer common to all sounds; flags decide its direction and whether the channels are
 * closed at its end.
 */
#include "framework/sound/Snd.h"

#include "engine/app/Device.h"
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

namespace vrombo {
namespace {

/// The one timer of all fades. It runs only while some sound listens.
class FadeTimer final : public Animated {
public:
    static constexpr double PERIOD = 0.04; // s

    Signal<> tick;

    void start() {
        // A fade that joins a running timer must not reset the time counted for the others.
        if (device().clock().contains(*this))
            return;
        sinceTick_ = 0;
        device().clock().add(*this);
    }

    void advanceTime(double seconds) override {
        // The rest is carried over: an advance of 0.1 s from zero ticks twice and leaves 0.02 s.
        for (sinceTick_ += seconds; sinceTick_ >= PERIOD; sinceTick_ -= PERIOD)
            tick.notify();
        if (tick.numListeners() == 0)
            leaveClock();
    }

private:
    double sinceTick_ = 0; // s
};

FadeTimer fadeTimer;

} // namespace

Snd::Snd(SoundSource source, double volume, bool single, bool loop)
    : source_(std::move(source)), single_(single), loop_(loop), volume_(volume) {}

Snd::~Snd() {
    dispose();
}

void Snd::dispose() {
    // Channels go first, while the scope that their listeners are registered under is still open.
    closeAllChannels();
    scope_.close();
    source_ = nullptr;
    sound_.reset();
}

const SoundPtr& Snd::getSound() {
    // A null result is not final: the source is asked again at the next call, so a sound that
    // arrives late is found.
    if (!sound_ && source_)
        sound_ = source_();
    return sound_;
}

SoundChannelPtr Snd::play(double startTime) {
    if (!enabled)
        return nullptr;
    if (single_)
        closeAllChannels();
    // Forgets channels that have stopped, so the list does not grow with each play.
    std::erase_if(channelList_, [](const auto& channel) { return !channel->isPlaying(); });

    // The mixer repeats only a run from the start. A loop begun at 5000 ms plays once to its end,
    // then onSoundComplete starts it again from 0.
    const int repeats = loop_ && startTime == 0 ? Mixer::ENDLESS : 0;
    SoundChannelPtr channel = device().audio().mixer().play(getSound(), startTime, repeats, inner_volume());
    if (channel) {
        // The channel owns this listener, so a shared pointer to itself in it would keep it alive
        // for good.
        channel->complete.add(scope_, [this, ended = std::weak_ptr(channel)] { onSoundComplete(ended.lock()); });
        channelList_.push_back(channel);
    }
    return channel;
}

void Snd::onSoundComplete(const SoundChannelPtr& channel) {
    deleteChannel(channel);
    if (loop_)
        play();
}

void Snd::stop(bool fadeOut) {
    // Muted with no fade under way means there is nothing to fade out, so the channels close at
    // once.
    const bool silentAlready = muted_ && !fading_;
    if (!fadeOut || silentAlready) {
        closeAllChannels();
        return;
    }
    stopAfterMute_ = true;
    // If a mute fade is already running, it goes on and merely gains the stop at its end.
    if (!std::exchange(muted_, true))
        startMuteFade();
}

void Snd::deleteChannel(const SoundChannelPtr& channel) {
    if (!channel)
        return;
    // Removed before the stop, so that stopping a loop cannot start it again.
    channel->complete.remove(scope_);
    channel->stop();
    std::erase(channelList_, SoundChannelPtr(channel)); // a copy, since `channel` may be an element of the list
}

void Snd::closeAllChannels() {
    while (!channelList_.empty())
        deleteChannel(channelList_.back());
}

void Snd::mute() {
    stopAfterMute_ = false;
    if (!std::exchange(muted_, true))
        startMuteFade();
}

void Snd::unMute() {
    // A pending stop lapses too, as completeMuteFade acts on it only while muted.
    if (std::exchange(muted_, false))
        startMuteFade();
}

void Snd::startMuteFade() {
    if (!smoothing) {
        completeMuteFade();
        return;
    }
    fading_ = true;
    fadeTimer.tick.add(scope_, this, &Snd::onMuteFadeTick);
    fadeTimer.start();
}

void Snd::onMuteFadeTick() {
    // The default 0.25 s gives floor(6.25) = 6 steps of 1/6. A fade shorter than one period takes
    // a single step. When the direction turns midway, the ratio goes on from where it is.
    const double steps = std::max(1.0, std::floor(fadeDuration / FadeTimer::PERIOD));
    muteRatio_ += (muted_ ? 1 : -1) / steps;
    if (muteRatio_ <= 0 || muteRatio_ >= 1)
        completeMuteFade();
    else
        updateVolume();
}

void Snd::completeMuteFade() {
    fading_ = false;
    fadeTimer.tick.remove(this, &Snd::onMuteFadeTick);
    // Set exactly, since the summed steps may miss or pass the end.
    muteRatio_ = muted_ ? 1 : 0;
    updateVolume();
    if (muted_ && stopAfterMute_) {
        closeAllChannels();
        muteRatio_ = 0;
    }
}

void Snd::setVolume(double volume) {
    if (std::exchange(volume_, volume) != volume)
        updateVolume();
}

void Snd::setGlobalVolume(double volume) {
    if (std::exchange(globalVolume_, volume) != volume)
        updateVolume();
}

// Volume 0.8 in a group at 0.5, a quarter muted, gives 0.8 * 0.5 * 0.75 = 0.3. Channels started
// later get theirs in `play`.
void Snd::updateVolume() {
    for (const SoundChannelPtr& channel : channelList_)
        channel->setVolume(inner_volume());
}

} // namespace vrombo
