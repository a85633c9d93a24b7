/*
 * Hinges the loose body under the record's point to another body there, or to the world when there
 * is none; the first switch disables the hinge and a restart enables it again.
 */
#include "game/race/objects/PivotObject.h"

#include "game/race/objects/BodyQuery.h"
#include "game/race/physics/BodyData.h"

namespace vrombo {

void PivotObject::create(const ObjectRecord& record) {
    JointObject::create(record);
    const Vec2 point = record.params.position();
    physics::Body* loose = topDynamicBodyAt(point);
    if (!loose)
        return;

    // The predicate leaves out the loose body, which lies under the same point and could otherwise
    // be pinned to itself.
    physics::Body* other = topBodyAt(point, [loose](const physics::Body& candidate) { return &candidate != loose; });
    physics::Body& holder = other ? *other : TorsaPhysics::space().world();
    pin(*loose, holder, record.params, "Pivot");
    isDynamic_ = !holder.isStatic();
}

void PivotObject::activate(bool) {
    if (pivot_ && !active) {
        pivot_->setActive(false);
        active = true;
    }
}

void PivotObject::restart() {
    active = false;
    if (pivot_ && !pivot_->userData.get<JointData>().skipActive)
        pivot_->setActive(true);
}

} // namespace vrombo
