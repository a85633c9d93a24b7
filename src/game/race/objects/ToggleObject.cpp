#include "game/race/objects/ToggleObject.h"

#include "base/Log.h"
#include "game/race/objects/Boxes.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/world/VekGameCore.h"
#include "game/sounds/Sounds.h"

namespace vrombo {

void ToggleObject::create(const ObjectRecord& record) {
    const Params& params = record.params;
    id_ = params.integer("id");
    id_off_ = params.integer("id_off", -1);
    sndId_ = params.integer("sndId");
    safeId = params.integer("safeId");
    deactivated_ = params.isTrue("off");

    body = createSensorBox(params, Filters::TOGGLE,
                           deactivated_ ? CbTypes::TOGGLE | CbTypes::TOGGLE_OFF : CbTypes::TOGGLE);
    body->userData.get<ToggleData>().collideCallback = [this](bool entering, bool riderDead) {
        entering ? enter(riderDead) : leave();
    };

    // A revive takes the bike out of the trigger, but the physics says so only a step later. By then a switch would
    // undo the revive's work on the group.
    if (deactivated_)
        VekGameCore::instance().rewinding.add(scope(), [this](std::optional<int> checkpoint) {
            if (sensCount_ > 0 && checkpoint.value_or(safeId) == safeId)
                letGo();
        });
}

void ToggleObject::restart() {
    active = false;
    sensCount_ = 0;
    // Out and in again, so that a bike that is put down inside the trigger enters it anew.
    staleLeaves_ += std::exchange(inside_, 0);
    setSolid(false);
    setSolid(true);
}

void ToggleObject::enter(bool riderDead) {
    VekGameCore& world = VekGameCore::instance();
    if (deactivated_)
        ++inside_;
    if (!riderDead && (id_ >= 0 || id_off_ >= 0)) {
        if (id_ >= 0) {
            world.activate(id_, true);
            ++sensCount_;
        }
        if (id_off_ >= 0)
            world.activate(id_off_, false);
        setSolid(deactivated_);
    }
    if (!active)
        Sounds::instance().playSndById(sndId_);
    active = true;
}

void ToggleObject::leave() {
    if (staleLeaves_ > 0) {
        --staleLeaves_;
        return;
    }
    --inside_;
    if (sensCount_ == 0) // a body whose entry was not counted
        return;
    if (--sensCount_ == 0)
        letGo();
    else
        logDebug("ToggleObject::deactivate>>HAS MORE SENSES");
}

void ToggleObject::letGo() {
    sensCount_ = 0;
    VekGameCore::instance().activate(id_, false);
}

} // namespace vrombo
