/*
 * Places a sensor box that carries the checkpoint's id and a callback for the contact rules. The
 * callback marks the point as reached, changes the flag's frame and plays the sound, but only the
 * first time, however many parts of the rider enter. A restart goes through the same setter, so
 * flag and state change together, without the sound.
 */
#include "game/race/objects/SafePointObject.h"

#include "game/assets/GraphicUtil.h"
#include "game/race/objects/Boxes.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/world/ObjectTypes.h"
#include "game/race/world/RacePictures.h"
#include "game/sounds/Sounds.h"

namespace vrombo {

namespace {

constexpr double FLAG_FPS = 30;
constexpr int OPEN_FRAME = 0;
constexpr int REACHED_FRAME = 1;

} // namespace

void SafePointObject::create(const ObjectRecord& record) {
    const Params& params = record.params;
    body = createSensorBox(params, Filters::SENSOR, CbTypes::SAFE_POINT);
    body->userData.get<SafePointData>() = {.id = params.requiredInteger("id"),
                                           .collideCallback = [this] { processCollide(); }};

    graphic = flag_ = makeAnimation("SafePoint_anim", AssetsStorage::UN, FLAG_FPS);
    if (flag_)
        GraphicUtil::placeWithObj(*flag_, params);
    type = ObjectTypes::OBJECT;
}

void SafePointObject::processCollide() {
    if (active)
        return;
    setReached(true);
    Sounds::instance().safepoint->play();
}

void SafePointObject::setReached(bool reached) {
    active = reached;
    // Capped at the last frame, so an animation with a single frame shows frame 0 in both states.
    if (flag_)
        flag_->setCurrentFrame(std::min(reached ? REACHED_FRAME : OPEN_FRAME, flag_->numFrames() - 1));
}

} // namespace vrombo
