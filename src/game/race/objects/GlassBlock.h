#pragma once

#include "base/Vec2.h"
#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A pane that bears weight for a while after its first touch, then flickers and is gone. It breaks in real time, so
/// a pause does not save it.
class GlassBlock : public LevelObject, public IRestarted, public ISafed {
public:
    void create(const ObjectRecord& record) override;
    void restart() override;
    void review() override { restart(); }

private:
    void processCollide();
    void showBlink();

    double ttl_ = 0; // s
    Vec2 wholeScale_{1, 1};
    bool collided_ = false;
    double blinkStep_ = 0; // frames into the flicker
};

} // namespace vrombo
