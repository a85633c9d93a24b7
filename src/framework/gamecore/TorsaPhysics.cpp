/*
 * Wraps one physics space and copies the poses of awake bodies to their pictures after each
 * update. The space made last is also reachable through a static pointer; destroying its owner
 * leaves that null and does not bring back an earlier space.
 */
#include "framework/gamecore/TorsaPhysics.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Math.h"
#include "engine/display/DisplayObject.h"
#include "engine/physics/Compound.h"
#include "framework/gamecore/GameObject.h"
#include "framework/utils/TorsaUtil.h"

#include <cmath>

namespace vrombo {
namespace {

physics::Space* currentSpace = nullptr;

void logContents(const physics::Space& space) {
    logDebug("TorsaPhysics::release>>compounds {} bodies {} joints {}", space.compounds().size(), space.bodies().size(),
             space.jointCount());
}

} // namespace

void BodyGraphic::follow(const physics::Body& body) {
    const auto* data = body.userData.find<BodyGraphic>();
    if (!data)
        return;
    // The lock keeps the picture alive while it is moved. `graphicEx` is used only once `graphic`
    // is gone or was never set.
    if (const auto picture = (data->graphic.expired() ? data->graphicEx : data->graphic).lock()) {
        picture->setPosition(body.position());
        // The remainder keeps its sign: a rotation of 7 becomes about 0.72, and -7 about -0.72.
        picture->rotation = std::fmod(body.rotation(), 2 * PI);
    }
}

TorsaPhysics::TorsaPhysics() {
    currentSpace = &space_;
}

TorsaPhysics::~TorsaPhysics() {
    if (currentSpace == &space_)
        currentSpace = nullptr;
}

physics::Space& TorsaPhysics::space() {
    if (!currentSpace)
        throw Error("there is no physics space before a world is made");
    return *currentSpace;
}

void TorsaPhysics::add(GameObject& object) {
    if (physics::Compound* compound = object.body->compound())
        space_.add(*compound);
    else
        space_.add(*object.body);
}

void TorsaPhysics::update(double time) {
    space_.step(time / 2);
    space_.step(time / 2);
    for (const physics::Body* body : space_.awakeBodies())
        BodyGraphic::follow(*body);
}

void TorsaPhysics::release() {
    logContents(space_);
    // Walks a copy, so the loop does not depend on the space's own list while bodies are being
    // disposed. Members of a compound are skipped here.
    for (const physics::BodyPtr& body : std::vector(space_.bodies()))
        if (!body->compound())
            TorsaUtil::disposeBody(*body);
    logContents(space_);
    space_.clear();
}

} // namespace vrombo
