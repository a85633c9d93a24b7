/*
 * Turns the controller's throttle and brake into torque on the back wheel, a locked front wheel
 * and engine sounds, and takes the bike through crash, explosion and revival. `CarObject::update`
 * reaches `applyDrive` only while the bike takes input; there the launch is charged first, then
 * the brakes act, then the throttle. `review` undoes what a crash or an explosion did, and
 * `restart` calls it by way of the base class.
 */
#include "game/race/bike/BikeObject.h"

#include "game/data/RacesData.h"
#include "game/race/camera/RaceCamera.h"
#include "game/race/effects/CarExplodeObject.h"
#include "game/race/effects/FrameGraphic.h"
#include "game/race/effects/TrailObject.h"
#include "game/sounds/Sounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vrombo {
namespace {

/// Holding throttle and brake together for longer than this, then letting the brake go, launches the bike.
constexpr double MIN_AC_BR_TIME = 1; // s
constexpr double LAUNCH_TIME = 2;    // s
constexpr double LAUNCH_TORQUE = 1.5;
constexpr double LAUNCH_TOP_SPEED = 1.2;

/// What is left of the front wheel's spin after each update of braking, and the spin below which it locks.
constexpr double BRAKE_SPIN_KEPT = 0.25;
constexpr double BRAKE_LOCK_SPIN = 1; // rad/s
constexpr physics::Spring BRAKE_GRIP{.frequency = 10, .damping = 100};
/// What is left of the back wheel's backward spin after each update of throttle.
constexpr double ROLLBACK_SPIN_KEPT = 0.5;

constexpr double BLAST_WHEEL_SPEED = 500; // px/s, away from the frame
constexpr double BLAST_LIFT = 100;        // px/s

double drivenRadius(const CarParams& params) {
    if (params.wd == 0)
        return params.wheelBackR;
    return params.wd == 1 ? params.wheelFrontR : std::max(params.wheelBackR, params.wheelFrontR);
}

void scaleSpin(physics::Body& body, double factor) {
    body.setAngularVelocity(body.angularVelocity() * factor);
}

} // namespace

double driveTorque(const CarParams& params, double speed) {
    if (params.maxTorque <= params.torque || speed >= params.maxSpeed)
        return params.torque;
    const auto curve = [](double share) { return 1 / ((0.5 + 2.5 * share) * (0.5 + 2.5 * share)); };
    // `curve` is 4 at rest and 1/9 at top speed, and this rescales it to run from 1 to 0. At half
    // the top speed it is 0.327, which leaves (0.327 - 0.111) / 3.889, about 5.5% of the extra
    // torque.
    const double extra = (curve(speed / params.maxSpeed) - curve(1)) / (curve(0) - curve(1));
    return params.torque + extra * (params.maxTorque - params.torque);
}

BikeObject::BikeObject(const CarParams& params, const BikeGeometry& geometry, Vec2 start)
    : CarObject(params, geometry, start), brakeJoint_(*frame->body, *frontWheel->body, 0, 0),
      maxAngularVel_(params.maxSpeed / drivenRadius(params)) {
    brakeJoint_.setSpring(BRAKE_GRIP);
    // The base constructor does not add the bike to the physics space; this does, and it needs
    // `brakeJoint_` and `sounds_` to exist already.
    restart();
}

// `accell` is set first because `applyBrakes` reads it. Without throttle the launch timer is
// cleared, so letting go of both controls after a charge starts no launch, even though
// `chargeLaunch` has just set the timer.
void BikeObject::applyDrive(double time) {
    accell = controller->accell;
    sounds_.update(accell, time);
    chargeLaunch(accell && controller->brake, time);
    applyBrakes(controller->brake);
    if (accell)
        applyThrottle(time);
    else
        maxVelTimer_ = 0;
}

// Holding both for 1.2 s and then releasing the brake gives a launch of 2 s; 0.8 s gives none. An
// update without both resets the charge, so short holds do not add up.
void BikeObject::chargeLaunch(bool bothHeld, double time) {
    if (bothHeld)
        accelWithBrakeTimer_ += time;
    else if (exceeds(std::exchange(accelWithBrakeTimer_, 0), MIN_AC_BR_TIME))
        maxVelTimer_ = LAUNCH_TIME;
}

void BikeObject::applyBrakes(bool brake) {
    backWheel->brake(brake);
    if (!brake) {
        brakeJoint_.setActive(false);
        return;
    }
    physics::Body& front = *frontWheel->body;
    // A spin of 40 rad/s falls to 10, 2.5 and 0.625 over three updates, if nothing else turns the
    // wheel, and the fourth locks it. Equal limits hold the wheel at its present angle to the
    // frame.
    if (std::abs(front.angularVelocity()) < BRAKE_LOCK_SPIN) {
        const double angle = front.rotation() - frame->body->rotation();
        brakeJoint_.setLimits(angle, angle);
        brakeJoint_.setActive(true);
    }
    scaleSpin(front, BRAKE_SPIN_KEPT);
    if (!accell)
        backWheel->body->setAngularVelocity(0);
}

void BikeObject::applyThrottle(double time) {
    physics::Body& wheel = *backWheel->body;
    const double impulse = driveTorque(params_, speed) * time;
    // A launch has its own stronger push and a cap 20% higher, and skips the rules below. Past
    // either cap the wheel gets no impulse, but nothing here slows it.
    if (!isUp(maxVelTimer_)) {
        maxVelTimer_ -= time;
        if (wheel.angularVelocity() < LAUNCH_TOP_SPEED * maxAngularVel_)
            wheel.applyAngularImpulse(LAUNCH_TORQUE * impulse);
        return;
    }
    if (wheel.angularVelocity() < 0)
        scaleSpin(wheel, ROLLBACK_SPIN_KEPT);
    if (wheel.angularVelocity() < maxAngularVel_)
        wheel.applyAngularImpulse(impulse);
}

void BikeObject::resumeEngine() {
    if (drive())
        sounds_.playLoop();
}

void BikeObject::processDriverGround() {
    if (dead)
        return;
    sounds_.stopLoop();
    sounds_.letGo();
    setDrive(false);
    dead = true;
    accell = false; // or the engine tone would start again as soon as it is stopped
    driver->connectDriver(false);
    driver->disableMuscle();
    driver->activateMirrorParts(true);
    // `ride` no longer runs, so the torque of the last tilt is set back to zero here.
    applyTilt(0);
    report(callbackDie);
}

void BikeObject::explode() {
    if (std::exchange(exploded_, true))
        return;
    sounds_.stopLoop();
    showSuspension(false);
    frame->picture().setExploded(true);

    const Vec2 center = frame->body->position();
    for (WheelObject* wheel : {backWheel.get(), frontWheel.get()}) {
        physics::Body& loose = *wheel->body;
        wheel->connect(false);
        loose.setVelocity(loose.velocity() + (loose.position() - center).normalized() * BLAST_WHEEL_SPEED);
    }
    // y grows downwards, so the subtraction lifts the frame.
    frame->body->setVelocity(frame->body->velocity() - Vec2{0, BLAST_LIFT});

    CarExplodeObject::get().activate(center.x, center.y);
    if (RaceCamera* camera = RacesData::data.camera)
        camera->shake();
    Sounds::instance().explode2->play();
}

void BikeObject::processFinish() {
    sounds_.stopThrottle();
    if (!dead)
        Sounds::instance().engine_finish->play();
    CarObject::processFinish();
}

void BikeObject::review() {
    exploded_ = false;
    showSuspension(true);
    frame->picture().setExploded(false);
    // The joint holds an angle from before the revival and has to let go before the base class
    // moves the wheels.
    brakeJoint_.setActive(false);
    sounds_.playLoop();
    CarObject::review();
    // The constructor's own restart comes here before `CarBuilder` has attached any trails, hence
    // the check.
    for (const WheelObject* wheel : {backWheel.get(), frontWheel.get()})
        if (wheel->trail)
            wheel->trail->activate();
}

void BikeObject::restart() {
    accelWithBrakeTimer_ = maxVelTimer_ = 0;
    CarObject::restart();
    sounds_.start();
}

void BikeObject::release() {
    sounds_.stopLoop();
    sounds_.stopThrottle();
    brakeJoint_.setActive(false);
    CarObject::release();
}

} // namespace vrombo
