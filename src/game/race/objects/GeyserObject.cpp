/*
 * Makes a sensor box that carries a velocity along its rotation, and paints a jet from a base
 * picture, an animation and a fixed pool of streaks. An update does its work only while the object
 * is active and the jet's area is near the camera: it launches the streaks that are due, then
 * moves those in flight.
 */
#include "game/race/objects/GeyserObject.h"

#include "engine/app/Device.h"
#include "game/assets/GraphicUtil.h"
#include "game/race/camera/RaceCamera.h"
#include "game/race/objects/Boxes.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/world/ObjectTypes.h"
#include "game/race/world/RacePictures.h"

#include <algorithm>

namespace vrombo {

namespace {

constexpr double JET_FPS = 30;
constexpr double PART_SPEED = 1000; // px/s

} // namespace

void GeyserObject::create(const ObjectRecord& record) {
    const Params& params = record.params;
    const Vec2 size = params.size();
    const double speed = params.positive("speed");
    id = params.integer("id", -1);
    safeId = params.integer("safeId", -1);
    // Capped at the pool size, so that one update cannot launch the same streak twice.
    emitRate_ = std::clamp<double>(params.number("rate", 1), 0, PART_COUNT);

    body = createSensorBox(params, Filters::SENSOR, CbTypes::GEYSER);
    body->userData.get<GeyserData>().velocity = Vec2::polar(body->rotation(), speed);

    const Vec2 mouth{-size.x / 2, 0};
    auto jet = std::make_shared<Sprite>();
    GraphicUtil::setPosition(*jet, body->position(), body->rotation());
    jet->addChild(makePicture("GeyserBase", AssetsStorage::UN, mouth));
    anim_ = makeAnimation("geyser_anim", AssetsStorage::UN, JET_FPS, mouth);
    jet->addChild(anim_);
    createParts(*jet, size, speed);
    // Streaks fly at about PART_SPEED for size.x / speed seconds. With a length of 300 and a speed
    // of 500 they cover 600 px, so the area is twice as long as the box; it is never shorter than
    // the box.
    area_ = jet->transform().apply(Rect{mouth.x, -size.y / 2, size.x * std::max(PART_SPEED / speed, 1.0), size.y});

    graphic = std::move(jet);
    type = ObjectTypes::OBJECT;
    restart();
}

void GeyserObject::update(double time) {
    if (!active || !RaceCamera::isNear(area_))
        return;
    // The fraction carries over: from 0, a rate of 0.4 gives 0.4, 0.8, then 1.2, which launches
    // one streak and leaves 0.2.
    for (emitCounter_ += emitRate_; emitCounter_ >= 1; --emitCounter_)
        emit();
    for (const auto& part : parts_)
        part->update(time);
    if (anim_)
        anim_->advanceTime(time);
}

void GeyserObject::activate(bool value) {
    active = value;
    if (!value)
        for (const auto& part : parts_)
            part->visible = false;
}

void GeyserObject::restart() {
    // A record without an id has -1 here and so starts switched on.
    activate(id < 0);
}

void GeyserObject::createParts(Sprite& jet, Vec2 size, double speed) {
    const TexturePtr texture = AssetsStorage::instance().getByKey("particle_boost", AssetsStorage::UN);
    if (!texture)
        return;
    // A texture 40 px wide lets streaks start 10 to 30 px past the mouth, over the full height.
    nozzle_ = {-size.x / 2 + texture->width() / 4, -size.y / 2, texture->width() / 2, size.y};
    for (int i = 0; i < PART_COUNT; ++i)
        parts_.push_back(jet.add<GeyserPartClip>(texture, PART_SPEED, size.x / speed));
}

void GeyserObject::emit() {
    if (parts_.empty())
        return;
    Random& random = device().random();
    parts_[partPos_]->emit({random.uniform(nozzle_.x, nozzle_.right()), random.uniform(nozzle_.y, nozzle_.bottom())});
    partPos_ = (partPos_ + 1) % parts_.size();
}

} // namespace vrombo
