/*
 * Shows the bikes at places computed from one angle, currentAngle_, which a finger or a tween
 * changes, while bikePos_ names the position at the front or due there. step() and the end of a
 * touch start a tween to the angle of bikePos_; settle() jumps to it. A change of the angle shows
 * only after updateBikes(), which places both bikes and flames.
 */
#include "game/gui/shop/CarouselView.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/data/GameData.h"
#include "game/gui/common/ScreenArt.h"

namespace vrombo {

namespace {

constexpr double TURN_TIME = 0.5;  // s
constexpr double FADE_TIME = 0.25; // s

constexpr Vec2 BURNING_HEAD{-20, -165}; // px from the bike's pivot
/// The shop's bikes are this much larger than a race's, for which the flames were made.
constexpr double FLAME_SCALE = 1.7;

} // namespace

// The flame sizes are read through particleSystem_, which works because that member is declared
// before them.
CarouselView::CarouselView(const ScreenArt& art, int firstBike)
    : particleSystem_(art.addHeadFlames(*this)), startSizeParticle_(FLAME_SCALE * particleSystem_->config.startSize),
      startSizeVarianceParticle_(FLAME_SCALE * particleSystem_->config.startSizeVariance),
      bikePos_(carousel::positionOf(firstBike)) {
    for (std::size_t i = 0; i < bikes_.size(); ++i)
        bikes_[i] = art.addImage(*this, "bike" + std::to_string(carousel::LIST[i]), {});
    particleSystem_->start();
    settle();
}

void CarouselView::step(int positions) {
    if (navigateTouchId_)
        return;
    // Counts from the target of a turn still running, so two quick steps add up. At either end the
    // clamp keeps the position, and changed is not sent.
    setBikePos(std::clamp(bikePos_ + positions, 1, carousel::POSITIONS));
    turnToFront();
}

void CarouselView::follow(const Touch& touch) {
    if (touch.began() && !navigateTouchId_) {
        navigateTouchId_ = touch.id;
        // A turn left running would go on writing currentAngle_ against the finger.
        killTweensOf(*this);
    } else if (touch.moved() && navigateTouchId_ == touch.id) {
        currentAngle_ = carousel::dragged(currentAngle_, touch.position.x - touch.previous.x);
        // From the first bike, a drag of 137 px to the left gives 0.685 rad and still position 1;
        // 138 px gives 0.69 rad, just past half a step, and position 2.
        setBikePos(carousel::nearestPosition(currentAngle_));
        updateBikes();
    } else if (touch.ended() && navigateTouchId_ == touch.id) {
        navigateTouchId_.reset();
        turnToFront();
    }
}

void CarouselView::settle() {
    killTweensOf(*this);
    currentAngle_ = carousel::angleOf(bikePos_);
    updateBikes();
}

void CarouselView::setBikePos(int position) {
    // bikePos_ is already new when changed goes out, so a listener can read bikeSkinId().
    if (std::exchange(bikePos_, position) != position)
        changed.notify();
}

void CarouselView::turnToFront() {
    killTweensOf(*this);
    tween(*this, TURN_TIME).to(currentAngle_, carousel::angleOf(bikePos_)).onUpdate(scope(), [this] { updateBikes(); });
}

void CarouselView::updateBikes() {
    int position = 0;
    for (const auto& bike : bikes_) {
        const auto place = carousel::place(++position, currentAngle_);
        // Tests the visibility left by the previous update, so it has to come before the line that
        // sets it. A bike fades in on entering the view but vanishes at once on leaving.
        if (place && !bike->visible) {
            killTweensOf(*bike);
            bike->alpha = 0;
            tween(*bike, FADE_TIME).alpha(1);
        }
        bike->visible = place.has_value();
        if (place) {
            bike->setPosition(place->position);
            bike->setScale(place->scale);
        }
    }
    updateFlames(carousel::place(carousel::positionOf(GameData::BURNING_BIKE_ID), currentAngle_));
}

void CarouselView::updateFlames(const std::optional<carousel::Place>& burningBike) {
    if (!burningBike) {
        particleSystem_->pause();
        return;
    }
    particleSystem_->resume();
    // Scaled from the stored sizes, because multiplying the config in place would add up from
    // update to update.
    particleSystem_->config.startSize = startSizeParticle_ * burningBike->scale;
    particleSystem_->config.startSizeVariance = startSizeVarianceParticle_ * burningBike->scale;
    particleSystem_->emitter = burningBike->position + BURNING_HEAD * burningBike->scale;
}

} // namespace vrombo
