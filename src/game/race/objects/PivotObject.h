#pragma once

#include "game/race/objects/JointObject.h"

namespace vrombo {

/// A hinge that breaks at the first switch of its group, on or off. It is `active` once broken.
class PivotObject : public JointObject {
public:
    void create(const ObjectRecord& record) override;
    void update(double) override { followPin(); }
    void activate(bool value) override;
    void restart() override;
};

} // namespace vrombo
