/*
 * Drags a ribbon behind a physics body: each update hands the ribbon the body's position, half the
 * texture's height and the direction of travel, then advances it. Without a texture no ribbon is
 * made, and activate and update then do nothing.
 */
#include "game/race/effects/TrailObject.h"

#include "engine/effects/RibbonTrail.h"
#include "game/assets/AssetsStorage.h"
#include "game/race/world/ObjectTypes.h"

namespace vrombo {
namespace {

constexpr int SEGMENTS = 10;
constexpr double MOVING_RATIO = 0.4;
constexpr double ALPHA_RATIO = 0.8;

} // namespace

TrailObject::TrailObject(physics::BodyPtr source, std::string_view textureKey) : source_(std::move(source)) {
    type = ObjectTypes::CAR;
    const TexturePtr texture = AssetsStorage::instance().getByKey(textureKey, AssetsStorage::BIKE);
    if (!texture)
        return;
    halfThickness_ = texture->height() / 2;
    graphic = ribbon_ = std::make_shared<RibbonTrail>(texture, SEGMENTS);
    ribbon_->movingRatio = MOVING_RATIO;
    ribbon_->alphaRatio = ALPHA_RATIO;
    activate();
}

void TrailObject::activate() {
    if (ribbon_)
        ribbon_->resetTo({source_->position(), halfThickness_, angle_});
}

void TrailObject::update(double time) {
    if (!ribbon_)
        return;
    // A body at rest has no direction, so the angle of the last motion is kept and the ribbon does
    // not swing round when the body stops.
    if (source_->velocity() != Vec2{})
        angle_ = source_->velocity().angle();
    ribbon_->follow({source_->position(), halfThickness_, angle_});
    ribbon_->advanceTime(time);
}

void TrailObject::release() {
    ribbon_.reset();
    GameObject::release();
}

} // namespace vrombo
