#pragma once

#include "base/Rect.h"
#include "game/race/terrain/WaterShape.h"
#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A pool that floats loose bodies and drowns the rider. Its waves move while its group is switched on.
class WaterObject : public LevelObject, public IUpdated, public IActivatable {
public:
    void create(const ObjectRecord& record) override;
    void update(double time) override;
    void activate(bool value) override { active = value; }
    bool isActive() const override { return false; }
    void release() override;

    /// The far shore, which the view puts into its rearmost layer; null in themes that have none.
    const std::shared_ptr<Shape>& bgShape() const { return bgShape_; }

private:
    std::shared_ptr<WaterShape> water_;
    std::shared_ptr<Shape> bgShape_;
    Rect area_;
};

} // namespace vrombo
