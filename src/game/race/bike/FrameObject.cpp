#include "game/race/bike/FrameObject.h"

#include "base/Polygon.h"
#include "framework/gamecore/TorsaPhysics.h"
#include "framework/utils/TorsaUtil.h"
#include "game/data/BikeGeometry.h"
#include "game/data/CarParams.h"
#include "game/race/bike/BikeGraphics.h"
#include "game/race/bike/BikeSkin.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/world/ObjectTypes.h"

#include <cmath>

namespace vrombo {
namespace {

/// The mass lies in boxes that touch nothing and the contacts in an outline that weighs nothing, so that the frame's
/// shape and its handling can be tuned apart.
physics::BodyPtr createBody(const CarParams& params, const BikeGeometry& geometry, Vec2 start) {
    physics::BodyPtr body = physics::Body::create(physics::BodyType::Dynamic, start);
    body->addTags(CbTypes::BODY_COLLIDER);

    const physics::ShapeDef ballast{Materials::DEFAULT.withFriction(0).withDensity(params.bodyDensity),
                                    Filters::NOTHING};
    if (params.bodyMassType == 0) {
        body->addBox(params.bodyW / 2, params.bodyH, ballast, {-params.wheelBackDx, 0});
        body->addBox(params.bodyW / 2, params.bodyH, ballast, {params.wheelFrontDx, 0});
    } else {
        body->addBox(params.bodyW, params.bodyH, ballast);
    }

    Polygon outline;
    for (const Vec2 point : geometry.points)
        outline.push_back({std::trunc(point.x), std::trunc(point.y)});
    if (!outline.empty())
        body->addPolygon(outline, {Materials::WEIGHTLESS, Filters::BODY_COLLIDER});

    body->align();
    return body;
}

} // namespace

FrameObject::FrameObject(const CarParams& params, const BikeGeometry& geometry, Vec2 start, physics::Compound& compound)
    : localSmokePos(BikeSkin::of(params.skinId).exhaust) {
    type = ObjectTypes::CAR;
    graphic = GraphicUtil::createCarFrameGraphic();
    body = createBody(params, geometry, start);
    body->userData.get<BodyGraphic>().graphic = graphic;
    TorsaUtil::setupStartPos(*body);
    reviewPos = body->position();
    compound.add(*body);
}

FrameGraphic& FrameObject::picture() const {
    return static_cast<FrameGraphic&>(*graphic);
}

void FrameObject::update(double time) {
    ground_.update(findGroundContact(*body) != nullptr, time);
    picture().update(time);
    effector_.update(time);
}

void FrameObject::restart() {
    TorsaUtil::stopBody(*body);
    TorsaUtil::resetStartPos(*body);
    effector_.reset();
    reviewPos = body->position();
}

void FrameObject::review() {
    body->setPose(reviewPos, 0);
}

} // namespace vrombo
