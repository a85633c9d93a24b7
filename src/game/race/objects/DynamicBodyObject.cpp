/*
 * Turns a record into a dynamic body whose shape and size come from the geometry table, and whose
 * tags and ground flag come from the class name. Switching off deactivates the body's joints and
 * its solidity. A restart resets the body first, then freezes it or undoes a freeze, depending on
 * the record's start state.
 */
#include "game/race/objects/DynamicBodyObject.h"

#include "base/Error.h"
#include "base/Text.h"
#include "engine/physics/Joint.h"
#include "framework/utils/TorsaUtil.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/world/ObjectTypes.h"
#include "game/race/world/RacePictures.h"

namespace vrombo {

namespace {

physics::BodyPtr createProp(const ObjectRecord& record) {
    constexpr auto DYNAMIC = physics::BodyType::Dynamic;
    const ObjectGeometry& geometry = AssetsStorage::instance().objects.at(record.className);
    const Vec2 position = record.params.position();
    const double angle = record.params.rotation();
    switch (geometry.shape) {
    case ObjectGeometry::Shape::Octagon:
        return TorsaUtil::createRegularBody(DYNAMIC, Filters::GROUND, false, geometry.w, geometry.h, 8, position, angle,
                                            {}, Materials::DEFAULT);
    case ObjectGeometry::Shape::Box:
        return TorsaUtil::createRectBodyWH(DYNAMIC, Filters::GROUND, false, geometry.w, geometry.h, position, angle, {},
                                           Materials::DEFAULT);
    case ObjectGeometry::Shape::Circle:
        // The table's width is the diameter: 40 gives a radius of 20, and the height is not used.
        return TorsaUtil::createCircleBody(DYNAMIC, Filters::GROUND, false, geometry.w / 2, position, angle, {},
                                           Materials::DEFAULT);
    case ObjectGeometry::Shape::Unknown: break;
    }
    throw Error("objects.geom gives \"{}\" no known shape", record.className);
}

} // namespace

void DynamicBodyObject::create(const ObjectRecord& record) {
    const std::string& name = record.className;
    id = record.params.integer("id");
    safeId = record.params.integer("safeId");
    activeOnStart_ = !record.params.isFalse("active");

    body = createProp(record);
    // "Barrel" may stand anywhere in the name, while the two tests below look only at its start.
    if (contains(name, "Barrel"))
        body->addTags(CbTypes::BARREL);
    if (name.starts_with("Removed"))
        body->addTags(CbTypes::WOOD);
    body->userData.get<SurfaceData>().isGround = name.starts_with("Plank");

    graphic = makePicture(name, AssetsStorage::UN, record.params);
    type = ObjectTypes::OBJECT;
    setupLooseBody();
}

void DynamicBodyObject::activate(bool value) {
    for (physics::Joint* joint : body->joints()) {
        joint->setActive(value);
        // Marks the joint for thaw. Switching on leaves the mark in place, so a motor joint that
        // it wakes is still put back to idle by the next restart.
        if (!value)
            joint->userData.get<JointData>().skipActive = true;
    }
    setSolid(value);
}

void DynamicBodyObject::restart() {
    resetLooseBody();
    // create only stores the flag: hinges and motors join this body from later records, so the
    // freeze waits for a restart to reach their joints.
    if (!activeOnStart_)
        activate(false);
    else
        thaw();
}

/// Undoes a freeze during the race. Motors stay idle, as they were at the level start.
void DynamicBodyObject::thaw() {
    // Reading the mark also clears it, so a joint that no freeze has touched keeps its state.
    for (physics::Joint* joint : body->joints())
        if (std::exchange(joint->userData.get<JointData>().skipActive, false))
            joint->setActive(!dynamic_cast<physics::MotorJoint*>(joint));
    setSolid(true);
}

} // namespace vrombo
