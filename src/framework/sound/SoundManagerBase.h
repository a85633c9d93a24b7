#pragma once

#include "framework/sound/Snd.h"

#include <memory>
#include <string>
#include <vector>

namespace vrombo {

/// A group of sounds with one volume and one switch.
class SoundManagerBase : public IDisposable {
public:
    explicit SoundManagerBase(double volume = 1) : volume_(volume) {}

    /// Makes a sound that lives as long as the group, or until `remove`. A negative `volume` takes the group's as the
    /// sound's own.
    Snd& snd(SoundSource source, double volume = -1, bool single = false, bool loop = false);
    Snd& snd(SoundPtr sound, double volume = -1, bool single = false, bool loop = false);
    /// The file or web address starts loading at once; until it has arrived the sound plays nothing.
    Snd& snd(const std::string& address, double volume = -1, bool single = false, bool loop = false);

    /// Disposes of one of the group's sounds, which the group then forgets and frees at the end of the frame. A sound
    /// of another group is only disposed.
    void remove(Snd& sound);
    std::size_t soundCount() const { return sounds_.size(); }

    void dispose() override;
    void stopAll(bool fadeOut = false);
    void mute();
    void unMute();

    double volume() const { return volume_; }
    void setVolume(double volume);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

private:
    double volume_;
    bool enabled_ = true;
    std::vector<std::unique_ptr<Snd>> sounds_;
    Scope downloads_;
};

} // namespace vrombo
