/*
 * Owns a group of sounds and passes volume, muting, stopping and enabling on to each of them.
 * Sounds come from a source function, a ready sound or an address, and the last two are wrapped
 * into the first. The group's volume and enabled state are stored as well, so that sounds made
 * later start with them.
 */
#include "framework/sound/SoundManagerBase.h"

#include "engine/app/Device.h"
#include "engine/assets/AssetManager.h"

#include <algorithm>

namespace vrombo {

Snd& SoundManagerBase::snd(SoundSource source, double volume, bool single, bool loop) {
    // Any negative volume stands for the group's present one; 0 is kept as silence.
    const double ownVolume = volume >= 0 ? volume : volume_;
    // Held by pointer, so the reference returned stays valid when the list grows.
    Snd& sound = *sounds_.emplace_back(std::make_unique<Snd>(std::move(source), ownVolume, single, loop));
    sound.enabled = enabled_;
    sound.setGlobalVolume(volume_);
    return sound;
}

Snd& SoundManagerBase::snd(SoundPtr sound, double volume, bool single, bool loop) {
    return snd([sound = std::move(sound)] { return sound; }, volume, single, loop);
}

Snd& SoundManagerBase::snd(const std::string& address, double volume, bool single, bool loop) {
    const auto loader = std::make_shared<AssetManager>();
    loader->enqueue(address);
    // The download starts now, and nothing needs to be told of its end: the sound asks the loader
    // when it is played.
    loader->load(downloads_, [] {});
    // The source shares ownership of the loader, which therefore lasts until the sound is
    // disposed.
    return snd([loader, name = assetName(address)] { return loader->getSound(name); }, volume, single, loop);
}

void SoundManagerBase::remove(Snd& sound) {
    // Comes before the search, so a sound that is not in this group is disposed as well.
    sound.dispose();
    const auto found = std::ranges::find(sounds_, &sound, &std::unique_ptr<Snd>::get);
    if (found == sounds_.end())
        return;
    // Ownership moves out and leaves a null entry, which must be erased because the other methods
    // call through each entry.
    device().graveyard().bury(std::move(*found));
    sounds_.erase(found);
}

void SoundManagerBase::dispose() {
    // The entries stay in the list, so references handed out remain valid.
    for (const auto& sound : sounds_)
        sound->dispose();
}

void SoundManagerBase::stopAll(bool fadeOut) {
    for (const auto& sound : sounds_)
        sound->stop(fadeOut);
}

void SoundManagerBase::mute() {
    for (const auto& sound : sounds_)
        sound->mute();
}

void SoundManagerBase::unMute() {
    for (const auto& sound : sounds_)
        sound->unMute();
}

void SoundManagerBase::setVolume(double volume) {
    volume_ = volume;
    for (const auto& sound : sounds_)
        sound->setGlobalVolume(volume);
}

void SoundManagerBase::setEnabled(bool enabled) {
    enabled_ = enabled;
    for (const auto& sound : sounds_)
        sound->enabled = enabled;
}

} // namespace vrombo
