#pragma once

#include "game/race/objects/JointObject.h"

namespace vrombo {

/// A hinge that turns its body for a set time when its group is switched on, and holds it still otherwise. It stays
/// `active` after that time, so only a switch-off or a restart lets it run again.
class MotorObject : public JointObject {
public:
    void create(const ObjectRecord& record) override;
    void update(double time) override;
    void activate(bool value) override;
    void restart() override { activate(false); }
    void release() override;

private:
    void setRunning(bool running);

    std::optional<physics::MotorJoint> motor_;
    double time_ = 0;       // s per run; 0 or less runs without end
    double timer_ = 0;      // s left of this run
    double graphicRot_ = 0; // rad
};

} // namespace vrombo
