#pragma once

#include "engine/physics/Body.h"

// The boxes that level objects share, each at the position and rotation of its record.

namespace vrombo {

class Params;
struct ObjectRecord;

/// A static sensor of the record's own size.
physics::BodyPtr createSensorBox(const Params& params, const physics::Filter& filter, physics::Tags tags);

/// A solid of the size that the geometry table gives for the record's class.
physics::BodyPtr createBlock(const ObjectRecord& record, physics::BodyType type, const physics::Filter& filter,
                             physics::Tags tags = {});

} // namespace vrombo
