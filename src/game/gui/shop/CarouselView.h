#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/gui/shop/Carousel.h"

namespace vrombo {

class ParticleSystem;
class ScreenArt;

/// The shop's nine bikes on their turntable, and the ways to turn it.
class CarouselView : public Sprite {
public:
    CarouselView(const ScreenArt& art, int firstBike);

    /// Another bike is at the front, or on its way there.
    Signal<> changed;

    /// The bike at the front.
    int bikeSkinId() const { return carousel::bikeAt(bikePos_); }

    /// Turns by that many positions, unless a finger holds the carousel.
    void step(int positions);
    /// Lets the first finger that comes down turn the carousel until it lifts.
    void follow(const Touch& touch);
    /// Ends any turn at once, with the front bike in its place.
    void settle();

private:
    void setBikePos(int position);
    void turnToFront();
    void updateBikes();
    void updateFlames(const std::optional<carousel::Place>& burningBike);

    std::shared_ptr<ParticleSystem> particleSystem_;
    double startSizeParticle_;         // px, at the front
    double startSizeVarianceParticle_; // px
    std::array<std::shared_ptr<Image>, carousel::POSITIONS> bikes_;
    int bikePos_;
    double currentAngle_ = 0; // rad
    std::optional<int> navigateTouchId_;
};

} // namespace vrombo
