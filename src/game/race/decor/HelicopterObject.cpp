/*
 * Assembles a helicopter from a body and two copies of one rotor picture, then turns the rotors
 * with race time. `create` stores the rotors in `rotors_` for `update`, and the order in which it
 * adds children puts the body in front of both.
 */
#include "game/race/decor/HelicopterObject.h"

#include "base/Math.h"
#include "game/assets/GraphicUtil.h"
#include "game/race/world/ObjectTypes.h"
#include "game/race/world/RacePictures.h"

namespace vrombo {

namespace {

// Half a turn per second, so a step of 0.5 s adds 90 degrees.
constexpr double ROTOR_SPEED = PI; // rad/s
constexpr Vec2 MAIN_HUB{-34, -57};
constexpr Vec2 TAIL_HUB{262, -31};
/// Flattens the main rotor into a disc seen nearly edge-on.
constexpr Vec2 MAIN_ROTOR_SCALE{6, 0.33};

} // namespace

void HelicopterObject::create(const ObjectRecord& record) {
    const Params& params = record.params;
    auto helicopter = std::make_shared<Sprite>();
    GraphicUtil::setTransform(*helicopter, params.position(), params.rotation(), {},
                              {params.number("scaleX", 1), params.number("scaleY", 1)});

    rotors_ = {makePicture("hel_part", AssetsStorage::THEME), makePicture("hel_part", AssetsStorage::THEME, TAIL_HUB)};
    // The squash sits on a parent of the rotor. Scaling the rotor itself would make the flattened
    // shape turn as a whole, instead of spinning within a fixed disc.
    const auto disc = helicopter->add<Sprite>();
    GraphicUtil::setTransform(*disc, MAIN_HUB, 0, {}, MAIN_ROTOR_SCALE);
    disc->addChild(rotors_[0]);
    helicopter->addChild(rotors_[1]);
    helicopter->addChild(makePicture("helicopter", AssetsStorage::THEME));

    graphic = std::move(helicopter);
    type = ObjectTypes::LANDSCAPE;
}

void HelicopterObject::update(double time) {
    for (const auto& rotor : rotors_)
        if (rotor)
            rotor->rotation += ROTOR_SPEED * time;
}

} // namespace vrombo
