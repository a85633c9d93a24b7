#pragma once

#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A free polygon: a platform, a wall, a loose block, a saw blade or a piece of backdrop. Any switch of its group
/// removes it; one whose record says "rem" false is shown and hidden instead, and its body stays.
class ShaperObject : public LevelObject, public IActivatable, public IRestarted, public ISafed {
public:
    void create(const ObjectRecord& record) override;
    void activate(bool value) override;
    void restart() override;
    void review() override { restart(); }

private:
    void setPresent(bool present);

    bool isLoose_ = false;
    bool removeOnToggle_ = true;
};

} // namespace vrombo
