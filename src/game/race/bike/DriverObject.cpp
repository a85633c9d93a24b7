#include "game/race/bike/DriverObject.h"

#include "base/Math.h"
#include "engine/display/DisplayObject.h"
#include "framework/gamecore/TorsaPhysics.h"
#include "framework/utils/TorsaUtil.h"
#include "game/data/CarParams.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/sounds/Sounds.h"

#include <utility>

namespace vrombo {
namespace {

constexpr physics::Spring HAND_MUSCLE{.frequency = 50, .damping = 50};
constexpr physics::Spring FOOT_MUSCLE{.frequency = 50, .damping = 100};

/// How far each joint bends in a forward lean.
constexpr double KNEE_LEAN = toRadians(30);
constexpr double HIP_LEAN = toRadians(-45);
constexpr double SHOULDER_LEAN = toRadians(-45);
constexpr double FOOT_LEAN = toRadians(15);

} // namespace

DriverObject::DriverObject(const CarParams& params, const BikeGeometry& geometry, physics::Body& frame)
    : dx_(params.driverDx), dy_(params.driverDy) {
    createMass(params, frame);
    const Vec2 origin = frame.position();
    parts[TORSO] =
        std::make_shared<DriverPartObject>(geometry.driver_corpse, "driver_corpse", CbTypes::DRIVER_PART, frame);
    parts[HEAD] = std::make_shared<DriverPartObject>(geometry.driver_head, "driver_head", CbTypes::DRIVER, frame);
    parts[HEAD]->createJoints(*parts[TORSO], origin + geometry.head_joint);
    createLimbs(parts, *parts[TORSO], geometry, frame);
    createLimbs(parts_mirror, *parts[TORSO], geometry, frame);
    hand_.emplace(frame, *parts[FOREARM]->body, origin + geometry.steer_joint, HAND_MUSCLE);
    foot_.emplace(frame, *parts[SHIN]->body, origin + geometry.shin_joint, FOOT_MUSCLE);
}

void DriverObject::createMass(const CarParams& params, physics::Body& frame) {
    body = TorsaUtil::createRectBodyWH(physics::BodyType::Dynamic, Filters::NOTHING, false, params.driverW,
                                       params.driverH, frame.localToWorld({0, dy_}), 0, {},
                                       Materials::DEFAULT.withFriction(0).withDensity(params.driverDensity));
    frame.compound()->add(*body);
    weld_.emplace(frame, *body, Vec2{0, dy_}, Vec2{});
}

void DriverObject::createLimbs(Parts& side, const DriverPartObject& torso, const BikeGeometry& geometry,
                               physics::Body& frame) {
    const auto createLimb = [&](const RiderBox& box, std::string_view key, const DriverPartObject& parent, Vec2 pivot) {
        auto limb = std::make_shared<DriverPartObject>(box, key, CbTypes::DRIVER_PART, frame);
        limb->createJoints(parent, frame.position() + pivot);
        return limb;
    };
    side[HIP] = createLimb(geometry.driver_hip, "driver_hip", torso, geometry.corpse_joint);
    side[SHIN] = createLimb(geometry.driver_shin, "driver_shin", *side[HIP], geometry.hip_joint);
    side[ARM] = createLimb(geometry.driver_arm, "driver_arm", torso, geometry.arm_joint);
    side[FOREARM] = createLimb(geometry.driver_forearm, "driver_forearm", *side[ARM], geometry.forearm_joint);
}

void DriverObject::move(int comPos, int bodyPos) {
    body->shapes().front()->setCentroid({dx_ * comPos, 0});
    parts[SHIN]->move(bodyPos, KNEE_LEAN);
    parts[HIP]->move(bodyPos, HIP_LEAN);
    parts[ARM]->move(bodyPos, SHOULDER_LEAN);
    foot_->move(bodyPos * FOOT_LEAN);
}

void DriverObject::connect(bool value) {
    weld_->setActive(value);
    for (const auto& part : parts)
        part->connect(value);
}

void DriverObject::connectDriver(bool value) {
    hand_->connect(value);
    foot_->connect(value);
}

void DriverObject::disableMuscle() {
    for (const auto& part : parts)
        part->disableMuscles();
}

void DriverObject::activateMirrorParts(bool value) {
    for (std::size_t i = HIP; i < PART_COUNT; ++i) {
        DriverPartObject& far = *parts_mirror[i];
        if (value) {
            TorsaUtil::stopBody(*far.body);
            far.body->setPose(parts[i]->body->position(), parts[i]->body->rotation());
            BodyGraphic::follow(*far.body);
            body->compound()->add(*far.body);
        } else {
            body->compound()->remove(*far.body);
        }
        far.connect(value);
        far.graphic->visible = value;
    }
}

void DriverObject::stop() {
    TorsaUtil::stopBody(*body);
    for (const auto& part : parts)
        TorsaUtil::stopBody(*part->body);
}

void DriverObject::review(Vec2 framePos) {
    spiked_ = false;
    move(0, 0);
    body->setPose(framePos + Vec2{0, dy_}, 0);
    for (const Parts* side : {&parts, &parts_mirror})
        for (const auto& part : *side)
            if (part)
                part->review(framePos);
}

void DriverObject::processSpikes() {
    if (!std::exchange(spiked_, true))
        Sounds::instance().driver_spikes->play();
}

void DriverObject::release() {
    hand_.reset();
    foot_.reset();
    weld_.reset();
    parts = parts_mirror = {};
    GameObject::release();
}

} // namespace vrombo
