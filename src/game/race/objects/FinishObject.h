#pragma once

#include "game/race/world/LevelObject.h"

namespace vrombo {

/// The chequered zone that ends the race when the rider enters it.
class FinishObject : public LevelObject {
public:
    void create(const ObjectRecord& record) override;
};

} // namespace vrombo
