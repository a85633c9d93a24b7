/*
 * Builds rideable ground from one record. The outline is read once, and independent flags then
 * decide whether it becomes a body, a picture or a camera path, so a record may ask for several or
 * none. The picture and the camera path each measure the same points from an origin of their own.
 */
#include "game/race/terrain/GroundObject.h"

#include "base/Math.h"
#include "game/assets/TerrainPainters.h"
#include "game/data/RacesData.h"
#include "game/data/Themes.h"
#include "game/race/camera/CameraPaths.h"
#include "game/race/physics/PhysicUtil.h"
#include "game/race/terrain/Outline.h"
#include "game/race/world/ObjectTypes.h"

namespace vrombo {

namespace {

/// On the coast, ground with this line stands in front of the bike.
constexpr int METAL_LINE = 3;

/// Null for ground of no thickness, which is only drawn and followed.
physics::BodyPtr createSolid(const Outline& line, const Params& params) {
    const double thick = params.number("thick", PhysicUtil::DEFAULT_GROUND_THICKNESS); // px
    if (thick <= 0)
        return nullptr;
    // Stays empty unless the record is "directed". The angle is given in degrees, so 90 is passed
    // on as about 1.57.
    std::optional<double> direction;
    if (params.isTrue("directed"))
        direction = toRadians(params.number("direction"));
    return PhysicUtil::createGroundBody(line.origin, line.vertices, thick, direction);
}

} // namespace

void GroundObject::create(const ObjectRecord& record) {
    const Params& params = record.params;
    const Outline line = Outline::readPath(params);
    const int lineId = params.integer("lineId");
    type = lineId == METAL_LINE && RacesData::theme() == Themes::COAST ? ObjectTypes::FRONT : ObjectTypes::LANDSCAPE;

    if (params.isTrue("physic"))
        body = createSolid(line, params);

    if (params.isTrue("shape") || params.isTrue("line")) {
        // Moves the picture's origin to the first point: origin (100, 50) with points (10, 0) and
        // (60, 20) becomes origin (110, 50) with (0, 0) and (50, 20).
        const Outline drawn = line.seenFrom(line.origin + line.vertices.front());
        graphic = GraphicUtil::createGround(drawn.origin, drawn.vertices, params.isTrue("line"), params.isTrue("shape"),
                                            lineId);
    }

    // The camera gets world positions with the offset added to y: origin (100, 200), point (10, 0)
    // and offset 30 give (110, 230).
    if (params.isTrue("camera"))
        CameraPaths::instance().addPathByPoints(line.seenFrom({0, -params.number("cameraOffsetY", 0)}).vertices);
}

} // namespace vrombo
