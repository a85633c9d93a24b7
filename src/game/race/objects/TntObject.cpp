/*
 * Reads the blast's numbers from the record, and at the first switch-on casts rays from the
 * recorded centre and pushes the dynamic bodies they hit. The fireball, shake and sounds follow
 * only when the centre is near enough to the view; otherwise the crate is just hidden. `active`
 * blocks a second blast until `restart` clears it.
 */
#include "game/race/objects/TntObject.h"

#include "base/Math.h"
#include "framework/gamecore/TorsaPhysics.h"
#include "game/data/RacesData.h"
#include "game/race/camera/RaceCamera.h"
#include "game/race/effects/CarExplodeObject.h"
#include "game/race/objects/Boxes.h"
#include "game/race/physics/Filters.h"
#include "game/race/world/ObjectTypes.h"
#include "game/race/world/RacePictures.h"
#include "game/sounds/Sounds.h"

namespace vrombo {

namespace {

/// A blast this far outside the view is still seen, felt and heard.
constexpr double NOTICED_WITHIN = 256; // px

} // namespace

void TntObject::create(const ObjectRecord& record) {
    const Params& params = record.params;
    id = params.integer("id");
    safeId = params.integer("safeId");
    center_ = params.position();
    stones_ = params.isTrue("stones");
    impulse_ = params.number("impulse", 0);
    // Without an impulse the count stays 0, so `pushBodies` casts no rays and never reaches its
    // division by the radius.
    if (impulse_ > 0) {
        count_ = params.requiredInteger("count");
        radius_ = params.positive("radius");
    }

    graphic = makePicture(record.className, AssetsStorage::UN, params);
    type = ObjectTypes::OBJECT;
    if (params.truthy("physic")) {
        body = createBlock(record, physics::BodyType::Dynamic, Filters::WITH_EARTH_ONLY);
        setupLooseBody();
    }
}

void TntObject::activate(bool value) {
    if (!value || active)
        return;
    active = true;
    // Done before the rays are cast, since they start at the crate's own centre.
    setSolid(false);
    pushBodies();
    if (RaceCamera::inCamera(center_.x, center_.y, NOTICED_WITHIN))
        showBlast();
    else
        setVisible(false);
}

void TntObject::restart() {
    active = false;
    if (body)
        resetLooseBody();
    setSolid(true);
    setVisible(true);
}

void TntObject::pushBodies() const {
    for (int i = 0; i < count_; ++i) {
        // A count of 8 puts the rays 45 degrees apart. Each ray pushes at most one body, but a
        // body met by several rays is pushed by each. With impulse 100 and radius 200, a hit at
        // distance 50 gives 100 * 150 / 200 = 75.
        const Vec2 direction = Vec2::polar(2 * PI * i / count_);
        const auto hit = TorsaPhysics::space().rayCast({center_, direction, radius_});
        if (hit && hit->body->isDynamic())
            hit->body->applyImpulse(direction * (impulse_ * (radius_ - hit->distance) / radius_), hit->point);
    }
}

void TntObject::showBlast() {
    // The crate vanishes behind the fireball, unless a revive has brought it back by then.
    CarExplodeObject::get().activate(center_.x, center_.y, {scope(), [this] { setVisible(!active); }});
    if (RacesData::data.camera)
        RacesData::data.camera->shake();
    Sounds::instance().explode1->play();
    if (stones_)
        Sounds::instance().stones->play();
}

} // namespace vrombo
