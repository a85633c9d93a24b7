#include "game/race/bike/DriverPartObject.h"

#include "framework/gamecore/TorsaPhysics.h"
#include "framework/utils/TorsaUtil.h"
#include "game/race/effects/BikeImage.h"
#include "game/race/effects/ParticlesObject.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/world/ObjectTypes.h"

namespace vrombo {
namespace {

constexpr physics::Spring MUSCLE{.frequency = 10, .damping = 1};

} // namespace

DriverPartObject::DriverPartObject(const RiderBox& box, std::string_view textureKey, physics::Tags tag,
                                   physics::Body& frame)
    : box_(box) {
    type = ObjectTypes::CAR;
    graphic = createBikeImage(textureKey);
    body = TorsaUtil::createRectBodyWH(physics::BodyType::Dynamic, Filters::DRIVER_PART, false, box.w, box.h,
                                       frame.position() + box.center, box.r, tag, Materials::DEFAULT);
    body->userData.get<BodyGraphic>().graphicEx = graphic;
    frame.compound()->add(*body);
}

void DriverPartObject::createJoints(const DriverPartObject& parent, Vec2 worldPivot) {
    joint_.emplace(*body, *parent.body, worldPivot, MUSCLE);
}

void DriverPartObject::connect(bool value) {
    if (joint_)
        joint_->connect(value);
    if (particles)
        value ? particles->activate() : particles->deactivate();
}

void DriverPartObject::move(int bodyPos, double angle) {
    if (joint_)
        joint_->move(bodyPos * angle);
}

void DriverPartObject::disableMuscles() {
    if (joint_)
        joint_->slacken();
}

void DriverPartObject::review(Vec2 framePos) {
    body->setPose(framePos + box_.center, box_.r);
    restart();
}

void DriverPartObject::update(double time) {
    effector_.update(time);
}

void DriverPartObject::restart() {
    body->setAllowMovement(true);
    body->setAllowRotation(true);
}

void DriverPartObject::release() {
    joint_.reset();
    particles.reset();
    GameObject::release();
}

} // namespace vrombo
