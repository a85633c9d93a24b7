/*
 * Goes through a body's contacts in order and stops at the first whose other body is marked as
 * ground.
 */
#include "game/race/physics/BodyData.h"

namespace vrombo {

const physics::Contact* findGroundContact(const physics::Body& body) {
    for (const physics::Contact& contact : body.contacts()) {
        const auto* surface = contact.other->userData.find<SurfaceData>();
        if (surface && surface->isGround)
            return &contact;
    }
    return nullptr;
}

} // namespace vrombo
