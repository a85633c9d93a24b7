#pragma once

#include "base/Vec2.h"
#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A crate that blows up when its group is switched on, and pushes loose bodies away along a fan of rays. It is
/// `active` once it has. The blast is where the record put the crate, even if a loose one has been moved since.
class TntObject : public LevelObject, public IActivatable, public IRestarted, public ISafed {
public:
    void create(const ObjectRecord& record) override;
    void activate(bool value) override;
    void restart() override;
    void review() override { restart(); }

private:
    void pushBodies() const;
    void showBlast();

    Vec2 center_;
    double impulse_ = 0; // at the centre; it falls to 0 at `radius_`
    double radius_ = 0;  // px
    int count_ = 0;      // rays
    bool stones_ = false;
};

} // namespace vrombo
