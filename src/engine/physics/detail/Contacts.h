#pragma once

namespace vrombo::physics {

struct NativeSpace;

/// Makes the space's solver ask our filters, materials, fluids and listeners about every pair of shapes that meet.
void handleContacts(NativeSpace& space);

} // namespace vrombo::physics
