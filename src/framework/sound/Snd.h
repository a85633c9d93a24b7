#pragma once

#include "engine/audio/SoundChannel.h"
#include "framework/utils/IDisposable.h"

#include <functional>
#include <vector>

namespace vrombo {

/// Gives a sound when it is first needed; null while there is none yet.
using SoundSource = std::function<SoundPtr()>;

/// One playable sound and its live channels. A disposed one ignores every call.
class Snd final : public IDisposable {
public:
    /// A `single` sound closes its live channels when it is played again; a `loop` plays without end.
    explicit Snd(SoundSource source, double volume = 1, bool single = false, bool loop = false);
    ~Snd() override;

    void dispose() override;

    /// Starts a channel at `startTime` milliseconds; a loop goes on from the beginning when that run ends.
    /// Null when disabled, when there is nothing to play or when no channel is free.
    SoundChannelPtr play(double startTime = 0);
    /// Closes every channel: at once, or at the end of a mute fade that leaves the sound muted.
    void stop(bool fadeOut = false);
    /// Stops one channel and forgets it; nothing for null.
    void deleteChannel(const SoundChannelPtr& channel);

    /// Also cancels the stop that `stop(true)` has left pending.
    void mute();
    void unMute();

    /// A channel that its holder has stopped still counts, until the next `play` or `stop`.
    bool isPlaying() const { return !channelList_.empty(); }
    /// In the order they were started.
    const std::vector<SoundChannelPtr>& channelList() const { return channelList_; }

    const SoundPtr& getSound();

    double volume() const { return volume_; }
    void setVolume(double volume);
    /// The factor of the sound's group.
    double globalVolume() const { return globalVolume_; }
    void setGlobalVolume(double volume);

    /// While false, `play` does nothing; live channels go on.
    bool enabled = true;
    /// Whether muting and unmuting fade or jump.
    bool smoothing = true;
    double fadeDuration = 0.25; // s

private:
    /// What the channels play at.
    double inner_volume() const { return volume_ * globalVolume_ * (1 - muteRatio_); }
    void updateVolume();
    void closeAllChannels();
    void onSoundComplete(const SoundChannelPtr& channel);
    void startMuteFade();
    void onMuteFadeTick();
    void completeMuteFade();

    SoundSource source_;
    SoundPtr sound_;
    bool single_;
    bool loop_;
    double volume_;
    double globalVolume_ = 1;
    bool muted_ = false;
    bool fading_ = false;
    bool stopAfterMute_ = false;
    double muteRatio_ = 0; // 0 audible, 1 silent
    std::vector<SoundChannelPtr> channelList_;
    Scope scope_;
};

} // namespace vrombo
