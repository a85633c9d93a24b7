/*
 * Reuses one image for many flights: emit places it and restarts its clock, and update moves and
 * shortens it until its time is up.
 */
#include "game/race/objects/GeyserPartClip.h"

#include "engine/app/Device.h"

namespace vrombo {

namespace {

constexpr double START_STRETCH = 2;
constexpr double END_STRETCH = 0.5;

} // namespace

GeyserPartClip::GeyserPartClip(const TexturePtr& texture, double velocity, double ttl)
    : Image(texture), velocity_(velocity), ttl_(ttl) {
    setPivot(texture->size() / 2);
    visible = false;
}

void GeyserPartClip::emit(Vec2 position) {
    setPosition(position);
    velX_ = velocity_ * device().random().uniform(1 - SPEED_SPREAD, 1 + SPEED_SPREAD);
    scaleX = START_STRETCH;
    timer_ = 0;
    visible = true;
}

void GeyserPartClip::update(double time) {
    if (!visible)
        return;
    timer_ += time;
    x += velX_ * time;
    // Halfway through, the stretch is 1.25. An overshoot on the last step does not show, as the
    // streak is hidden next.
    scaleX = std::lerp(START_STRETCH, END_STRETCH, timer_ / ttl_);
    visible = timer_ < ttl_;
}

} // namespace vrombo
