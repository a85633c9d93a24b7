/*
 * Wraps the picture made by `DecorObject` in a sprite together with two smoke animations. The
 * sprite takes over the placement from the level record, so picture and smoke move, turn and scale
 * as one. The race clock plays the smoke.
 */
#include "game/race/decor/DecorMultiObject.h"

#include "engine/app/Device.h"
#include "game/assets/GraphicUtil.h"
#include "game/race/world/RacePictures.h"
#include "game/race/world/VekGameCore.h"

namespace vrombo {

namespace {

constexpr double SMOKE_FPS = 15;

std::shared_ptr<MovieClip> addSmoke(Sprite& works, Vec2 position, Vec2 scale) {
    // Null when the animation is missing; the caller has to check before using the result.
    auto smoke = makeAnimation("Dec_2_1_smoke_anim", AssetsStorage::THEME, SMOKE_FPS);
    if (smoke) {
        GraphicUtil::setTransform(*smoke, position, 0, std::nullopt, scale);
        works.addChild(smoke);
        VekGameCore::instance().clock().add(*smoke);
    }
    return smoke;
}

} // namespace

void DecorMultiObject::create(const ObjectRecord& record) {
    DecorObject::create(record);
    auto works = std::make_shared<Sprite>();
    GraphicUtil::placeWithObj(*works, record.params);
    if (graphic) {
        // The wrapper already carries the record's placement, which would otherwise apply twice.
        GraphicUtil::setTransform(*graphic, {}, 0, std::nullopt);
        works->addChild(graphic);
    }
    // One plume starts at a random frame, so that the two do not puff in step.
    if (const auto smoke = addSmoke(*works, {-75, -123}, {2, 2}))
        smoke->setCurrentFrame(device().random().below(smoke->numFrames()));
    // The negative x scale mirrors this plume, so that it looks different from the first.
    addSmoke(*works, {106, -113}, {-2, 1.2});
    graphic = std::move(works);
}

} // namespace vrombo
