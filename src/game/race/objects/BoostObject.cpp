/*
 * Builds a static circular sensor whose user data carries the boost's time and force, plus a
 * callback that returns true for the first touch only. That touch also makes the pad invisible and
 * no longer solid, until a restart sets it back.
 */
#include "game/race/objects/BoostObject.h"

#include "engine/display/Quad.h"
#include "framework/utils/TorsaUtil.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/world/ObjectTypes.h"

namespace vrombo {

namespace {

constexpr double RADIUS = 32; // px
constexpr Color COLOR = 0xFFAA00;

} // namespace

void BoostObject::create(const ObjectRecord& record) {
    const Params& params = record.params;
    safeId = params.integer("safeId");
    body = TorsaUtil::createCircleBody(physics::BodyType::Static, Filters::SENSOR, true, RADIUS, params.position(), 0,
                                       CbTypes::BOOST);
    // The callback captures `this`, so the object has to outlive any call made through the body.
    body->userData.get<BoostPadData>() = {.time = params.number("time", 0),
                                          .force = params.number("force", 0),
                                          .collideCallback = [this] { return processCollide(); }};

    graphic = std::make_shared<Quad>(2 * RADIUS, 2 * RADIUS, COLOR);
    graphic->centerPivot();
    graphic->setPosition(params.position());
    type = ObjectTypes::OBJECT;
}

bool BoostObject::processCollide() {
    // The flag is tested before anything changes, so a repeated call before the next restart gets
    // false.
    if (collided_)
        return false;
    setCollided(true);
    return true;
}

void BoostObject::setCollided(bool collided) {
    collided_ = collided;
    setVisible(!collided);
    setSolid(!collided);
}

} // namespace vrombo
