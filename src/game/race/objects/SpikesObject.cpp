/*
 * Builds a static block that collides as terrain does and carries the tag by which the contact
 * rules wreck the bike or impale the rider.
 */
#include "game/race/objects/SpikesObject.h"

#include "game/race/objects/Boxes.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/world/ObjectTypes.h"
#include "game/race/world/RacePictures.h"

namespace vrombo {

void SpikesObject::create(const ObjectRecord& record) {
    body = createBlock(record, physics::BodyType::Static, Filters::GROUND, CbTypes::SPIKES);
    graphic = makePicture("SpikesE", AssetsStorage::THEME, record.params);
    type = ObjectTypes::OBJECT;
}

} // namespace vrombo
