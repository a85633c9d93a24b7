/*
 * Builds the rectangular bodies of level objects, one sized by its record and the other by the
 * geometry table.
 */
#include "game/race/objects/Boxes.h"

#include "framework/utils/TorsaUtil.h"
#include "game/assets/AssetsStorage.h"
#include "game/data/LevelRecord.h"
#include "game/race/physics/Materials.h"

namespace vrombo {

physics::BodyPtr createSensorBox(const Params& params, const physics::Filter& filter, physics::Tags tags) {
    const Vec2 size = params.size();
    // The `true` makes this a sensor; createBlock passes false there for a solid.
    return TorsaUtil::createRectBodyWH(physics::BodyType::Static, filter, true, size.x, size.y, params.position(),
                                       params.rotation(), tags, Materials::DEFAULT);
}

physics::BodyPtr createBlock(const ObjectRecord& record, physics::BodyType type, const physics::Filter& filter,
                             physics::Tags tags) {
    // The class name is the key, so blocks of one class share a size, whatever their records say.
    const ObjectGeometry& geometry = AssetsStorage::instance().objects.at(record.className);
    return TorsaUtil::createRectBodyWH(type, filter, false, geometry.w, geometry.h, record.params.position(),
                                       record.params.rotation(), tags, Materials::DEFAULT);
}

} // namespace vrombo
