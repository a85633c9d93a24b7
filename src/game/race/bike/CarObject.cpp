/*
 * Reads the simulated bodies on each update, turns them into the bike's public state and then acts
 * back on them. `update` copies position and speed, checks the ground, judges flight and landing,
 * applies the controls, and last places the suspension and runs the boost; later steps read what
 * earlier ones stored. `restart` and `review` put the same bodies back on the track, with the
 * pieces disconnected while they move. `drive_`, `dead` and `finished` decide which of these steps
 * act.
 */
#include "game/race/bike/CarObject.h"

#include "base/Log.h"
#include "engine/app/Device.h"
#include "framework/gamecore/TorsaPhysics.h"
#include "framework/utils/TorsaUtil.h"
#include "game/assets/GraphicUtil.h"
#include "game/race/bike/PlayerController.h"
#include "game/race/effects/BikeImage.h"
#include "game/race/effects/FrameGraphic.h"
#include "game/race/world/ObjectTypes.h"
#include "game/sounds/Sounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vrombo {
namespace {

/// A shorter flight is a bump and has no landing.
constexpr double LONG_FLY_TIME = 0.1; // s
/// A faster landing is heard.
constexpr double HARD_LANDING_SPEED = 500; // px/s
/// In the air the rider leans forward while he rises faster than this, and back while he falls.
constexpr double AIR_LEAN_SPEED = 20; // px/s
/// What is left of the wheels' spin after each update beyond the finish.
constexpr double FINISH_SPIN_KEPT = 0.8;

/// Between puffs of the idling engine; the throttle halves it.
constexpr double SMOKE_TIME = 0.2; // s
constexpr double SMOKE_SPREAD = 0.05 * PI;
/// The throttle's third puff goes up by this angle.
constexpr double SMOKE_RISE = 0.2 * PI;

std::shared_ptr<GameObject> createSuspensionPicture(std::string_view key) {
    if (!AssetsStorage::instance().findByKey(key, AssetsStorage::BIKE))
        return nullptr;
    auto picture = std::make_shared<GameObject>();
    picture->type = ObjectTypes::CAR;
    picture->graphic = createBikeImage(key);
    return picture;
}

} // namespace

// Members are built in the order of the header: the compound, then the frame that takes it, then
// the wheels and the rider, which need the frame's body.
CarObject::CarObject(const CarParams& params, const BikeGeometry& geometry, Vec2 start)
    : frame(std::make_shared<FrameObject>(params, geometry, start, compound)),
      backWheel(std::make_shared<WheelObject>(params, true, *frame->body)),
      frontWheel(std::make_shared<WheelObject>(params, false, *frame->body)),
      driver(std::make_shared<DriverObject>(params, geometry, *frame->body)),
      suspendBack(geometry.suspend_back ? createSuspensionPicture("suspend_back") : nullptr),
      suspendFront(geometry.suspend_front ? createSuspensionPicture("suspend_front") : nullptr), params_(params),
      suspendBackLocal_(geometry.suspend_back.value_or(Vec2{})), suspendBackW_(geometry.suspend_back_w),
      boost_(frame->body) {
    // Contacts of every piece lead to this one object. The loop has to follow the building of the
    // pieces, which fill the compound.
    for (const physics::BodyPtr& member : compound.bodies())
        member->userData.get<BikeBodyData>().handler = this;
}

void CarObject::update(double time) {
    // `followBodies` overwrites `speed`, and a landing is judged by the speed before the impact.
    const double previousSpeed = speed;
    followBodies();
    hasGround = frame->hasGround() || backWheel->hasGround() || frontWheel->hasGround();
    updateFlight(time, previousSpeed);

    if (drive_) {
        ride(time);
    } else if (finished) {
        for (const WheelObject* wheel : {backWheel.get(), frontWheel.get()})
            wheel->body->setAngularVelocity(wheel->body->angularVelocity() * FINISH_SPIN_KEPT);
    }

    placeSuspension();
    if (boost_.update(time, hasGround))
        logDebug("CarObject::update>>the boost has ended");
}

void CarObject::followBodies() {
    const Vec2 target = dead ? driver->head().position() : frame->body->position();
    x = target.x;
    y = target.y;
    rotation = frame->body->rotation();
    speed = frame->body->velocity().length();
}

void CarObject::updateFlight(double time, double previousSpeed) {
    if (!hasGround) {
        flight_.advance(rotation, time);
        return;
    }
    if (exceeds(flight_.flyTime(), LONG_FLY_TIME))
        land(previousSpeed);
    // Cleared on each update with ground contact, so flips and air time belong to one flight; a
    // hop of 0.05 s ends here without a landing.
    flight_ = {};
}

void CarObject::land(double impactSpeed) {
    // Flips count only for a living rider with a wheel down. Two back flips and one front flip in
    // a flight make two reports, 2 and then 1, without the direction.
    if (!dead && (backWheel->hasGround() || frontWheel->hasGround())) {
        for (const int flips : {flight_.backFlips(), flight_.frontFlips()})
            if (flips > 0)
                report(callbackStunt, flips);
    }
    if (impactSpeed > HARD_LANDING_SPEED)
        Sounds::instance().landing->play();
}

void CarObject::ride(double time) {
    // `getDrive` also sets the controller's `accell` and `brake`, which `applyDrive` reads, so it
    // must be called first.
    const int driveInput = controller->getDrive();
    applyDrive(time);
    // `review` turns the controls on again but leaves `finished` set, and then the bike still does
    // not tilt.
    const int tilt = finished ? 0 : controller->getTilt();
    applyTilt(tilt);
    started = started || driveInput != 0 || tilt != 0;
    updateSmoke(time);
}

void CarObject::applyTilt(int tilt) {
    physics::Body& frameBody = *frame->body;
    // `clamp` needs a lower bound that is not above the upper one, hence the absolute value. With
    // `maxFlipSpeed` 6 and `tiltPct` 0.5 a spin of -4 is cut to -3, whatever caused it.
    const double maxSpin = std::abs(params_.maxFlipSpeed * PlayerController::tiltPct);
    frameBody.setTorque(tilt * params_.flipTorque * PlayerController::tiltPct);
    frameBody.setAngularVelocity(std::clamp(frameBody.angularVelocity(), -maxSpin, maxSpin));
    driver->move(tilt, tilt != 0 ? tilt : leanWithoutTilt());
}

int CarObject::leanWithoutTilt() const {
    if (hasGround)
        return controller->accell ? -1 : 0;
    // y grows downwards: at -50 the bike rises and the result is 1 - 0 = 1, at 50 it is -1, and
    // from -20 to 20 it is 0.
    const double fall = frame->body->velocity().y;
    return int{fall < -AIR_LEAN_SPEED} - int{fall > AIR_LEAN_SPEED};
}

void CarObject::updateSmoke(double time) {
    smokeTimer_ -= controller->accell ? 2 * time : time;
    if (!isUp(smokeTimer_))
        return;
    // Adding keeps the overshoot: a timer at -0.03 goes to 0.17, so the puffs hold their average
    // pace.
    smokeTimer_ += SMOKE_TIME;
    const Vec2 exhaust = frame->body->localToWorld(frame->localSmokePos);
    const auto puff = [&](double angle) {
        frame->picture().emitSmoke(exhaust, angle + device().random().uniform(-SMOKE_SPREAD, SMOKE_SPREAD));
    };
    puff(rotation);
    if (controller->accell) {
        puff(rotation);
        puff(rotation + SMOKE_RISE);
    }
}

void CarObject::placeSuspension() {
    if (suspendBack) {
        const Vec2 anchor = frame->body->localToWorld(suspendBackLocal_);
        const Vec2 arm = backWheel->body->position() - anchor;
        // With a width of 40 and the wheel 44 px from the anchor, the picture is stretched to 1.1.
        // A width of 0 leaves it unstretched and avoids the division.
        const double stretch = suspendBackW_ > 0 ? arm.length() / suspendBackW_ : 1;
        GraphicUtil::setTransform(*suspendBack->graphic, anchor, arm.angle(), std::nullopt, {stretch, 1});
    }
    if (suspendFront)
        GraphicUtil::setPosition(*suspendFront->graphic, frontWheel->body->position(),
                                 std::fmod(params_.axisFrontAngle + frame->body->rotation(), 2 * PI));
}

void CarObject::setVisible(bool value) {
    frame->graphic->visible = backWheel->graphic->visible = frontWheel->graphic->visible = value;
}

void CarObject::showSuspension(bool visible) {
    for (const GameObject* picture : {suspendBack.get(), suspendFront.get()})
        if (picture)
            picture->graphic->visible = visible;
}

void CarObject::review() {
    connectAll(false);
    placeAtReviewPos();
    connectAll(true);
    driver->activateMirrorParts(false);

    dead = false;
    drive_ = true;
    boost_.restart();
    // Has to follow the clearing of `dead`, so that the position comes from the frame and not the
    // head. The flight then takes the new rotation as its base, or the jump to it could count as a
    // flip.
    followBodies();
    flight_.resetAngles(rotation);
    for (const physics::BodyPtr& member : compound.bodies())
        BodyGraphic::follow(*member);
    placeSuspension();
}

void CarObject::connectAll(bool value) {
    backWheel->connect(value);
    frontWheel->connect(value);
    driver->connectDriver(value);
    driver->connect(value);
}

void CarObject::placeAtReviewPos() {
    TorsaUtil::stopBody(*frame->body);
    frame->review();

    // The wheels go beyond the end of their travel, from where their slides draw them in gently.
    const auto reach = [](const WheelParams& wheel) { return wheel.axisY + wheel.axisLen + wheel.radius; };
    // Reaches of 10 + 25 + 18 = 53 and 8 + 30 + 16 = 54 put both wheels at 54 in the frame's own
    // coordinates, so the frame must already be in its new place.
    const double wheelDy = std::max(reach(backWheel->params), reach(frontWheel->params));
    for (const WheelObject* wheel : {backWheel.get(), frontWheel.get()}) {
        TorsaUtil::stopBody(*wheel->body);
        wheel->body->setPosition(frame->body->localToWorld({wheel->params.x, wheelDy}));
    }

    driver->stop();
    driver->review(frame->body->position());
}

void CarObject::restart() {
    started = accell = finished = false;
    safeId = -1;
    flight_ = {};
    setVisible(true);
    review();
    TorsaPhysics::space().add(compound);
}

// The compound leaves the space while its pieces are still held here. Afterwards they are null,
// and `update` or `review` would dereference them.
void CarObject::release() {
    if (compound.space())
        compound.space()->remove(compound);
    callbackFinish = callbackDie = {};
    callbackStunt = {};
    frame.reset();
    backWheel = frontWheel = nullptr;
    driver.reset();
    suspendBack = suspendFront = nullptr;
    GameObject::release();
}

void CarObject::processFinish() {
    drive_ = false;
    finished = true;
    applyTilt(0);
    report(callbackFinish);
}

void CarObject::setReviewPos(Vec2 position, int id) {
    safeId = id;
    frame->reviewPos = position;
}

void CarObject::addBoost(double time, double force) {
    boost_.add(time, force);
}

} // namespace vrombo
