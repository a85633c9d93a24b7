/*
 * Pins a dynamic body at its point to another body there, or to the world, and drives it with a
 * motor joint. activate starts or stops a run, setRunning switches joint, rotation and timer
 * together, and update counts the run down. Without a dynamic body motor_ stays empty and timer_
 * stays 0, so neither activate nor update touches the motor.
 */
#include "game/race/objects/MotorObject.h"

#include "base/Math.h"
#include "engine/display/DisplayObject.h"
#include "game/race/objects/BodyQuery.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/world/Timing.h"

#include <cmath>

namespace vrombo {

void MotorObject::create(const ObjectRecord& record) {
    JointObject::create(record);
    const Vec2 point = record.params.position();
    const double rate = toRadians(record.params.number("rate"));
    time_ = record.params.number("time", 0);

    physics::Body* rotor = topDynamicBodyAt(point);
    if (!rotor)
        return;
    physics::Body* base = topBodyAt(point, [rotor](const physics::Body& candidate) {
        return &candidate != rotor && !candidate.hasTag(CbTypes::TOGGLE);
    });
    if (!base)
        base = &TorsaPhysics::space().world();
    isDynamic_ = base->isDynamic();
    // setRunning turns the second body, so a wheel found as the base trades places and becomes the
    // driven one.
    if (const auto* surface = base->userData.find<SurfaceData>(); surface && surface->isWheel)
        std::swap(base, rotor);

    pin(*base, *rotor, record.params, "Motor");
    motor_.emplace(*base, *rotor, rate);
    setRunning(false);
}

void MotorObject::update(double time) {
    if (active && timer_ > 0) {
        graphicRot_ += time * motor_->rate();
        if (graphic)
            graphic->rotation = std::fmod(graphicRot_, 2 * PI);
        timer_ -= time;
        if (isUp(timer_))
            setRunning(false);
    }
    followPin();
}

void MotorObject::activate(bool value) {
    // A repeated switch-on is ignored and does not refill the timer.
    if (!motor_ || (value && active))
        return;
    setRunning(value);
    active = value;
}

void MotorObject::release() {
    motor_.reset();
    JointObject::release();
}

void MotorObject::setRunning(bool running) {
    physics::Body& rotor = motor_->body2();
    // Rotation is locked between runs, which holds the body at the angle it has reached.
    rotor.setAllowRotation(running);
    // At full rate from the first step on, so that a run turns the body by exactly rate x time.
    rotor.setAngularVelocity(running ? motor_->body1().angularVelocity() + motor_->rate() : 0);
    motor_->setActive(running);
    timer_ = running ? time_ : 0;
}

} // namespace vrombo
