#pragma once

#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A pad that gives the bike one boost and is then used up.
class BoostObject : public LevelObject, public IRestarted, public ISafed {
public:
    void create(const ObjectRecord& record) override;
    void restart() override { setCollided(false); }
    void review() override { restart(); }

private:
    bool processCollide();
    void setCollided(bool collided);

    bool collided_ = false;
};

} // namespace vrombo
