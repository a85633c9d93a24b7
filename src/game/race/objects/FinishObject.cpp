/*
 * Creates a sensor box of the record's size, tagged as the finish zone, and covers it with a
 * rectangle filled with the finish texture.
 */
#include "game/race/objects/FinishObject.h"

#include "engine/display/Shape.h"
#include "game/assets/AssetsStorage.h"
#include "game/race/objects/Boxes.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/world/ObjectTypes.h"

namespace vrombo {

void FinishObject::create(const ObjectRecord& record) {
    body = createSensorBox(record.params, Filters::SENSOR, CbTypes::ZONE_FINISH);

    const Vec2 size = record.params.size();
    auto chequers = std::make_shared<Shape>();
    chequers->setPosition(body->position());
    // Centred on the shape's own origin: a size of 100 by 40 starts at (-50, -20).
    chequers->fillRect({-size.x / 2, -size.y / 2, size.x, size.y},
                       AssetsStorage::instance().getByKey("finish", AssetsStorage::UN));
    graphic = std::move(chequers);
    type = ObjectTypes::LANDSCAPE;
}

} // namespace vrombo
