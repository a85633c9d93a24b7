/*
 * Gives hinges and motors their shared parts: the ids, the pivot joint and the picture that
 * follows it.
 */
#include "game/race/objects/JointObject.h"

#include "game/race/world/ObjectTypes.h"
#include "game/race/world/RacePictures.h"

#include <fmt/core.h>

namespace vrombo {

void JointObject::create(const ObjectRecord& record) {
    id = record.params.integer("id");
    safeId = record.params.integer("safeId");
    type = ObjectTypes::OBJECT;
}

void JointObject::release() {
    pivot_.reset();
    LevelObject::release();
}

void JointObject::pin(physics::Body& first, physics::Body& second, const Params& params, std::string_view family) {
    // Records count pictures from 1: 3 in the family "Motor" picks "Motor2", and 0 or less shows
    // none.
    if (const int picture = params.integer("graphic"); picture > 0)
        graphic = makePicture(fmt::format("{}{}", family, picture - 1), AssetsStorage::UN, params);
    pivot_.emplace(first, second, params.position());
    // Bodies pinned together may overlap at the pin, and their contacts would work against the
    // joint.
    pivot_->setCollideBodies(false);
}

void JointObject::followPin() {
    if (graphic && isDynamic_)
        graphic->setPosition(pivot_->body2().localToWorld(pivot_->anchor2()));
}

} // namespace vrombo
