#include "game/race/bike/Effectors.h"

#include "base/Log.h"
#include "engine/physics/Compound.h"
#include "game/race/physics/BodyData.h"
#include "game/race/world/Timing.h"

#include <algorithm>
#include <utility>

namespace vrombo {
namespace {

/// What is left of the frame's spin after each boosted update in the air, so that the bike flies straight.
constexpr double BOOST_SPIN_KEPT = 0.8;
/// The share of the gap to a geyser's velocity that a body closes.
constexpr double GEYSER_PULL = 2; // 1/s

} // namespace

bool BoostEffector::isRunning() const {
    return !isUp(timeLeft_);
}

bool BoostEffector::add(double time, double force) {
    const bool fresh = !isRunning();
    force_ = fresh ? force : std::max(force_, force);
    timeLeft_ = fresh ? time : timeLeft_ + time;
    return fresh;
}

bool BoostEffector::update(double time, bool hasGround) {
    if (!isRunning())
        return false;
    body_->applyImpulse(Vec2::polar(body_->rotation(), force_ * time), body_->compound()->worldCenterOfMass());
    if (!hasGround)
        body_->setAngularVelocity(body_->angularVelocity() * BOOST_SPIN_KEPT);
    timeLeft_ -= time;
    logDebug("BoostEffector::update>>timeLeft:{}", timeLeft_);
    return !isRunning();
}

void BodyEffector::update(double time) {
    physics::Body& body = *owner_.body;
    const Vec2 target = std::exchange(body.userData.get<BikeBodyData>().effectVel, {});
    if (target != Vec2{} && body.allowsMovement())
        body.setVelocity(lerp(body.velocity(), target, GEYSER_PULL * time));
}

void BodyEffector::reset() {
    owner_.body->userData.get<BikeBodyData>().effectVel = {};
}

} // namespace vrombo
