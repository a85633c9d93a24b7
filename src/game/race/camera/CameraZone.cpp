/*
 * Fits the view to a rectangle of the level and lets the camera follow the bike along one axis at
 * most. `create` derives the axis, scale and limits; activation publishes the zone through the
 * static `current`, from which `RaceCamera` takes its centre and scale.
 */
#include "game/race/camera/CameraZone.h"

#include "game/data/GameConfig.h"

namespace vrombo {

void CameraZone::create(const ObjectRecord& record) {
    center_ = record.params.position();
    id = record.params.integer("id");

    const Vec2 size = record.params.size();
    const double aspect = size.x / size.y;
    const double screenAspect = static_cast<double>(GameConfig::GAME_W) / GameConfig::GAME_H;
    move_ = aspect == screenAspect ? STATIC : aspect > screenAspect ? HOR : VER;
    // The side across the movement fills the stage. STATIC shares the VER branch, since with equal
    // aspects both sides give the same scale.
    scale_ = move_ == HOR ? GameConfig::GAME_H / size.y : GameConfig::GAME_W / size.x;

    const double middle = move_ == HOR ? center_.x : center_.y;
    const double half = (move_ == HOR ? size.x : size.y) / 2;
    // A half of 400 around 1000 at scale 0.5 gives the limits 800 and 1200.
    minMove_ = middle - half + scale_ * half;
    maxMove_ = middle + half - scale_ * half;
}

void CameraZone::activate(bool value) {
    // Switching off a zone that another has already replaced leaves the newer one in charge.
    if (value)
        current = this;
    else if (current == this)
        current = nullptr;
}

void CameraZone::release() {
    // `current` is a plain pointer and must not outlive the zone.
    activate(false);
    LevelObject::release();
}

Vec2 CameraZone::centerFor(Vec2 car) const {
    return {move_ == HOR ? limit(car.x) : center_.x, move_ == VER ? limit(car.y) : center_.y};
}

// Not std::clamp: at a scale above 1 the lower limit lies beyond the upper one.
double CameraZone::limit(double value) const {
    return value < minMove_ ? minMove_ : value > maxMove_ ? maxMove_ : value;
}

} // namespace vrombo
