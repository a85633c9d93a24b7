#include "game/race/bike/WheelObject.h"

#include "framework/gamecore/TorsaPhysics.h"
#include "framework/utils/TorsaUtil.h"
#include "game/data/CarParams.h"
#include "game/race/bike/BikeGraphics.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/world/ObjectTypes.h"

#include <cmath>

namespace vrombo {
namespace {

/// Only a flight gets a wheel fast enough to need continuous collision: on after so long in the air, off after so
/// long on the ground.
constexpr double DISABLECCD_OFF_TIME = 0.25; // s
constexpr double DISABLECCD_ON_TIME = 0.05;  // s

/// A rim that outruns the wheel by this much throws dust.
constexpr double SMOKE_INIT_DELTA = 250; // px/s
constexpr int DUST_PER_UPDATE = 3;

/// The share of its grip that a braked tyre keeps.
constexpr double BRAKED_GRIP = 0.1;

physics::Material tyre(const WheelParams& params, bool braked) {
    return Materials::DEFAULT.withDensity(params.density).withFriction(params.friction * (braked ? BRAKED_GRIP : 1));
}

} // namespace

WheelParams WheelParams::back(const CarParams& params) {
    return {.x = -params.wheelBackDx,
            .radius = params.wheelBackR,
            .density = params.wheelBackDensity,
            .friction = params.wheelBackFriction,
            .axisY = params.axisBackY,
            .axisLen = params.axisBackLen,
            .axisAngle = params.axisBackAngle,
            .damperY = params.damperBackY,
            .damperLen = params.damperBackLen,
            .damper = {params.damperBackFreq, params.damperBackDamp}};
}

WheelParams WheelParams::front(const CarParams& params) {
    return {.x = params.wheelFrontDx,
            .radius = params.wheelFrontR,
            .density = params.wheelFrontDensity,
            .friction = params.wheelFrontFriction,
            .axisY = params.axisFrontY,
            .axisLen = params.axisFrontLen,
            .axisAngle = params.axisFrontAngle,
            .damperY = params.damperFrontY,
            .damperLen = params.damperFrontLen,
            .damper = {params.damperFrontFreq, params.damperFrontDamp}};
}

WheelObject::WheelObject(const CarParams& bike, bool isBack, physics::Body& frame)
    : params(isBack ? WheelParams::back(bike) : WheelParams::front(bike)) {
    type = ObjectTypes::CAR;
    graphic = GraphicUtil::createCarWheelGraphic(bike, isBack);
    body = TorsaUtil::createCircleBody(physics::BodyType::Dynamic, Filters::WHEEL, false, params.radius,
                                       frame.localToWorld({params.x, params.damperLen}), 0, CbTypes::WHEEL,
                                       tyre(params, false));
    body->userData.get<BodyGraphic>().graphicEx = graphic;
    TorsaUtil::setupStartPos(*body);
    frame.compound()->add(*body);

    lineJoint_.emplace(frame, *body, Vec2{params.x, params.axisY}, Vec2{}, Vec2::polar(params.axisAngle), 0,
                       params.axisLen);
    distanceJoint_.emplace(frame, *body, Vec2{params.x, params.damperY}, Vec2{}, params.damperLen,
                           2 * params.damperLen);
    distanceJoint_->setSpring(params.damper);
}

WheelGraphic& WheelObject::picture() const {
    return static_cast<WheelGraphic&>(*graphic);
}

void WheelObject::brake(bool value) {
    body->shapes().front()->setMaterial(tyre(params, value));
}

void WheelObject::connect(bool value) {
    lineJoint_->setActive(value);
    distanceJoint_->setActive(value);
}

void WheelObject::update(double time) {
    const physics::Contact* ground = findGroundContact(*body);
    if (ground) {
        throwDust(*ground);
        flyTime_ = 0;
    }
    ground_.update(ground != nullptr, time);
    updateContinuousCollision(time);
    picture().update(time);
    effector_.update(time);
}

void WheelObject::throwDust(const physics::Contact& ground) {
    const double rimSpeed = body->angularVelocity() * params.radius;
    if (std::abs(rimSpeed) - body->velocity().length() <= SMOKE_INIT_DELTA)
        return;
    for (int i = 0; i < DUST_PER_UPDATE; ++i)
        picture().emitGround(ground.point, ground.normal.angle(), rimSpeed > 0);
}

void WheelObject::updateContinuousCollision(double time) {
    if (hasGround()) {
        disableOnDelay_ -= time;
    } else {
        flyTime_ += time;
        if (exceeds(flyTime_, DISABLECCD_OFF_TIME))
            disableOnDelay_ = DISABLECCD_ON_TIME;
    }
    body->setContinuous(!isUp(disableOnDelay_));
}

void WheelObject::restart() {
    flyTime_ = disableOnDelay_ = 0;
    body->setContinuous(false);
    brake(false);
    TorsaUtil::stopBody(*body);
    TorsaUtil::resetStartPos(*body);
}

void WheelObject::release() {
    lineJoint_.reset();
    distanceJoint_.reset();
    trail.reset();
    GameObject::release();
}

} // namespace vrombo
