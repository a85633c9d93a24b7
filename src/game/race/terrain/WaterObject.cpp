/*
 * Builds a pool from three parts: a static fluid body, an animated surface and, on the coast, a
 * far shore behind it. All three use the same vertices, position and rotation, so they cover the
 * same area. Each update moves the waves on and has them redrawn only when the camera is near.
 */
#include "game/race/terrain/WaterObject.h"

#include "framework/utils/TorsaUtil.h"
#include "game/assets/AssetsStorage.h"
#include "game/assets/GraphicUtil.h"
#include "game/data/RacesData.h"
#include "game/data/Themes.h"
#include "game/race/camera/RaceCamera.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/world/ObjectTypes.h"

namespace vrombo {

namespace {

/// How far the beach rises above the surface.
constexpr double BEACH_RISE = 12; // px

physics::BodyPtr createFluid(const Params& params, std::span<const Vec2> vertices) {
    physics::BodyPtr body = TorsaUtil::createPolyBody(params.position(), vertices, Materials::GROUND, Filters::WATER,
                                                      physics::BodyType::Static);
    body->addTags(CbTypes::WATER);
    body->align();
    // Turned about the record's position, which is also where the drawings are placed, so that
    // fluid and picture stay together.
    body->rotateAbout(params.position(), params.rotation());
    for (const auto& shape : body->shapes())
        shape->setFluid({.density = params.number("density"), .viscosity = params.number("viscosity")});
    return body;
}

std::shared_ptr<Shape> createFarShore(std::span<const Vec2> vertices) {
    AssetsStorage& assets = AssetsStorage::instance();
    auto shore = std::make_shared<Shape>();
    shore->fill(vertices, assets.getByKey("tile_bg", AssetsStorage::THEME));
    // The beach is as wide as the first edge, which is the surface: x from 0 to 300 gives 300 px.
    // Its top lies at y -12, and without the texture the shore has no beach.
    if (const TexturePtr beach = assets.getByKey("line_beach", AssetsStorage::THEME))
        shore->fillRect({0, -BEACH_RISE, vertices[1].x - vertices[0].x, beach->height()}, beach, {0, -BEACH_RISE});
    return shore;
}

} // namespace

void WaterObject::create(const ObjectRecord& record) {
    const Params& params = record.params;
    const std::vector<Vec2> vertices = params.points("vertices", 3);
    type = ObjectTypes::LANDSCAPE;
    id = params.integer("id");
    body = createFluid(params, vertices);

    // Both pointers share one object; `water_` keeps the type that `update` needs.
    graphic = water_ = std::make_shared<WaterShape>(vertices, RacesData::theme());
    GraphicUtil::setPosition(*water_, params.position(), params.rotation());
    // Measured once, after placement, and reused for every distance check.
    area_ = water_->bounds();
    if (RacesData::theme() == Themes::COAST) {
        bgShape_ = createFarShore(vertices);
        GraphicUtil::setPosition(*bgShape_, params.position(), params.rotation());
    }
}

void WaterObject::update(double time) {
    // While switched off the waves stand still, and later go on from the same phase.
    if (active)
        water_->update(time, RaceCamera::isNear(area_));
}

// The far shore is not part of `graphic`, so it is disposed of here.
void WaterObject::release() {
    if (bgShape_)
        bgShape_->dispose();
    LevelObject::release();
}

} // namespace vrombo
