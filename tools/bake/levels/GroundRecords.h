#pragma once

#include "bake/levels/Pen.h"
#include "bake/levels/Records.h"

namespace vrombo::bake {

/// Adds the solid, the fill and the top line of the pen's ground, and the camera path along its route.
void addGroundRecords(const Pen& pen, Records& records);

} // namespace vrombo::bake
