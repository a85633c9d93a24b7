#pragma once

#include "game/gui/common/ScreenSet.h"
#include "game/gui/ingame/AdvertRotation.h"

namespace vrombo {

/// The animated bike with which the results screen advertises the shop. It keeps its art for as long as the same bike
/// is advertised.
class BikeAdvert : public Sprite {
public:
    /// `race` is the universal set, which has the flames.
    explicit BikeAdvert(const ScreenArt& race);

    int shopBikeId() const { return rotation_.bike(); }

    /// Plays the animation from its start. Calls `onReady` when the art is there: at once, or when its load has ended.
    void play(std::function<void()> onReady);

    /// Turns to the next bike that the player lacks, and abandons any load.
    void rotate();

private:
    void load(std::function<void()> onReady);
    void advance(double seconds);

    AdvertRotation rotation_;
    ScreenSet assets_;
    std::shared_ptr<ParticleSystem> particleSystem_;
    std::shared_ptr<Armature> armature_;
};

} // namespace vrombo
