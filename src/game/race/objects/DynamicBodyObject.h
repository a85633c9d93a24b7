#pragma once

#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A loose prop, such as a barrel. While its group is switched off it hangs frozen where it is and touches nothing.
class DynamicBodyObject : public LevelObject, public IActivatable, public IRestarted, public ISafed {
public:
    void create(const ObjectRecord& record) override;
    void activate(bool value) override;
    bool isActive() const override { return activeOnStart_; }
    void restart() override;
    void review() override { restart(); }

private:
    void thaw();

    bool activeOnStart_ = true;
};

} // namespace vrombo
