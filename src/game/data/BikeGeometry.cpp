/*
 * Turns a parsed geometry table into a typed record. The rider's boxes go through a helper that
 * puts the box's key in front of an error, while joints are read directly because their errors
 * already name the key. The first fault throws, so a caller never receives a half-filled record.
 */
#include "game/data/BikeGeometry.h"

#include "game/data/ErrorContext.h"
#include "game/data/Params.h"

namespace vrombo {

namespace {

RiderBox readBox(const Params& table, std::string_view key) {
    // The angle may be left out and is then 0, but a size must be above zero: a "w" of -1.5 in
    // "driver_hip" gives an error that names both keys.
    return within(key, [box = Params(table[key])] {
        return RiderBox{box.position(), box.number("r", 0), box.positive("w"), box.positive("h")};
    });
}

} // namespace

BikeGeometry BikeGeometry::read(const Value& table) {
    const Params params(table);
    BikeGeometry geometry;
    // An outline may be absent, but one that is given needs three points, the fewest that enclose
    // an area.
    if (params.has("points"))
        geometry.points = params.points("points", 3);

    geometry.driver_head = readBox(params, "driver_head");
    geometry.driver_corpse = readBox(params, "driver_corpse");
    geometry.driver_hip = readBox(params, "driver_hip");
    geometry.driver_shin = readBox(params, "driver_shin");
    geometry.driver_arm = readBox(params, "driver_arm");
    geometry.driver_forearm = readBox(params, "driver_forearm");

    geometry.hip_joint = params.point("hip_joint");
    geometry.corpse_joint = params.point("corpse_joint");
    geometry.arm_joint = params.point("arm_joint");
    geometry.forearm_joint = params.point("forearm_joint");
    geometry.head_joint = params.point("head_joint");
    geometry.steer_joint = params.point("steer_joint");
    geometry.shin_joint = params.point("shin_joint");

    // The length is mandatory once there is a hinge; without a hinge it stays 0 and is not looked
    // at.
    if (params.has("suspend_back")) {
        geometry.suspend_back = params.point("suspend_back");
        geometry.suspend_back_w = params.positive("suspend_back_w");
    }
    geometry.suspend_front = params.truthy("suspend_front");
    return geometry;
}

} // namespace vrombo
