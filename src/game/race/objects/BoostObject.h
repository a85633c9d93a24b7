#pragma once

#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A pad that gives the bike one boost and is then used up.
class BoostObject : public LevelObject, public IRestarted, public ISafed {
public:
    void create(const ObjectRecord& record) override;
    void restart() override { setUsed(false); }
    void review() override { restart(); }

private:
    bool processCollide();
    void setUsed(bool used);

    bool used_ = false;
};

} // namespace vrombo
