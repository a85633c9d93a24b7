#pragma once

#include "game/race/world/LevelObject.h"

namespace vrombo {

/// The rideable ground: a line with a solid under it, its drawing, and perhaps a camera path along it.
class GroundObject : public LevelObject {
public:
    void create(const ObjectRecord& record) override;
};

} // namespace vrombo
