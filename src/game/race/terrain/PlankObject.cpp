/*
 * Builds strips along a path, where the record's type number and the theme choose a kind, and the
 * kind chooses texture, thickness, tags and collision filter. The body comes first, because the
 * drawing is measured from the body's position. The loose-body setup comes last, because it hands
 * the finished drawing to the body. Restarting puts back only strips whose body is dynamic at that
 * moment.
 */
#include "game/race/terrain/PlankObject.h"

#include "base/Text.h"
#include "engine/display/Shape.h"
#include "framework/utils/TorsaUtil.h"
#include "game/data/RacesData.h"
#include "game/data/Themes.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/terrain/Outline.h"
#include "game/race/world/ObjectTypes.h"
#include "game/race/world/RacePictures.h"

namespace vrombo {

namespace {

constexpr double DEADLY_THICKNESS = 20; // px

// Ivy and spikes are deadly, rope and chain collide with nothing, and wood and metal are plain
// ground.
enum class Kind { Wood, Metal, Rope, Chain, Ivy, Spikes };

// Type 4 is spikes on Mars and ivy elsewhere. A missing type reads as -1 and, like 1 or 2, falls
// through to metal.
Kind kindOf(const Params& params) {
    switch (params.integer("type", -1)) {
    case 0: return Kind::Wood;
    case 3: return Kind::Rope;
    case 4: return RacesData::theme() == Themes::MARS ? Kind::Spikes : Kind::Ivy;
    case 5:
    case 6: return Kind::Spikes;
    case 7: return Kind::Chain;
    default: return Kind::Metal;
    }
}

// Pillars come in wood and metal only, so a pillar of any other kind gets the metal picture.
std::string_view textureKey(Kind kind, bool isPillar) {
    if (isPillar)
        return kind == Kind::Wood ? "pillar_wood" : "pillar_metal";
    switch (kind) {
    case Kind::Wood: return "line_wood";
    case Kind::Rope: return "line_rope";
    case Kind::Chain: return "line_chain";
    case Kind::Ivy: return "line_ivy";
    case Kind::Spikes: return "line_spike";
    case Kind::Metal: break;
    }
    return "line_metal";
}

physics::BodyPtr createSolid(const Outline& path, Kind kind, const Params& params) {
    // Deadly strips have a fixed thickness, and "shapeH" is not read for them.
    const bool deadly = kind == Kind::Ivy || kind == Kind::Spikes;
    const bool slack = kind == Kind::Rope || kind == Kind::Chain; // these only carry joints
    physics::BodyPtr body = TorsaUtil::createPatherBody(
        path.origin, path.vertices, deadly ? DEADLY_THICKNESS : params.positive("shapeH"),
        params.truthy("isStatic") ? physics::BodyType::Static : physics::BodyType::Dynamic,
        Materials::GROUND.withDensity(params.number("density", 1)), slack ? Filters::NOTHING : Filters::GROUND);
    body->addTags(deadly ? CbTypes::SPIKES : CbTypes::GROUND);
    body->userData.get<SurfaceData>().isGround = true;
    return body;
}

/// Puts a tip on both ends of a vine, and shortens `line` to meet them.
void addIvyTips(Shape& shape, std::vector<Vec2>& line) {
    // Without the tip picture the line keeps its full length and is drawn without tips.
    const auto first = makePicture("ive_side", AssetsStorage::UN, line.front());
    if (!first)
        return;
    const auto last = makePicture("ive_side", AssetsStorage::UN, line.back());
    // The distance from the pivot to the picture's right edge, less one pixel so that tip and line
    // overlap: width 30 and pivot 5 give 24.
    const double cut = first->texture()->width() - first->pivotX - 1;
    // Both angles are taken before the ends move. They need two points, which `readPath`
    // guarantees.
    first->rotation = (line[1] - line.front()).angle();
    last->rotation = (line.back() - line[line.size() - 2]).angle();
    // Mirrored, so that the far tip reaches back along the line as the near one reaches forward.
    last->scaleX = -1;
    shape.addChild(first);
    shape.addChild(last);
    line.front() += Vec2::polar(first->rotation, cut);
    line.back() -= Vec2::polar(last->rotation, cut);
}

std::shared_ptr<Shape> createDrawing(Outline path, Kind kind, bool isPillar) {
    const TexturePtr texture = AssetsStorage::instance().getByKey(textureKey(kind, isPillar));
    if (!texture)
        return nullptr;
    auto shape = std::make_shared<Shape>();
    shape->touchable = false;
    shape->setPosition(path.origin);
    // Must run before the stroke, since it shortens the points that the stroke uses. `path` is a
    // copy, so the caller's outline is untouched.
    if (kind == Kind::Ivy)
        addIvyTips(*shape, path.vertices);
    shape->stroke(path.vertices, texture);
    return shape;
}

} // namespace

void PlankObject::create(const ObjectRecord& record) {
    const Params& params = record.params;
    const Kind kind = kindOf(params);
    const bool isPillar = contains(record.className, "PillarPather");
    type = ObjectTypes::LANDSCAPE;
    safeId = params.integer("safeId");

    Outline path = Outline::readPath(params);
    if (params.truthy("physic")) {
        body = createSolid(path, kind, params);
        // The body may have its position elsewhere than the path's origin. Measured from there,
        // the drawing lines up with the body when it follows it.
        path = path.seenFrom(body->position());
    }
    // Pillars are drawn even if the record does not ask for a graphic.
    if (isPillar || params.truthy("graphic"))
        graphic = createDrawing(std::move(path), kind, isPillar);
    if (body && body->isDynamic())
        setupLooseBody();
}

void PlankObject::restart() {
    if (body && body->isDynamic()) // one that a mover carries no longer is, and goes back with the mover
        resetLooseBody();
}

} // namespace vrombo
