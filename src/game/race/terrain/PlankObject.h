#pragma once

#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A strip along a path, static or loose: a plank, a girder, a pillar, a rope, a chain, thorns or spikes.
class PlankObject : public LevelObject, public IRestarted, public ISafed {
public:
    void create(const ObjectRecord& record) override;
    void restart() override;
    void review() override { restart(); }
};

} // namespace vrombo
