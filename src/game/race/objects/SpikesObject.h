#pragma once

#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A block of spikes, deadly to bike and rider alike.
class SpikesObject : public LevelObject {
public:
    void create(const ObjectRecord& record) override;
};

} // namespace vrombo
