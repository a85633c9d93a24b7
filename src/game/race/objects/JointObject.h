#pragma once

#include "engine/physics/Joint.h"
#include "game/race/world/LevelObject.h"

#include <optional>
#include <string_view>

namespace vrombo {

/// What hinges and motors share: a pin through two bodies of earlier records, and the picture of that pin. Without a
/// dynamic body under its point such an object has neither, and does nothing.
class JointObject : public LevelObject, public IUpdated, public IActivatable, public IRestarted, public ISafed {
public:
    void review() override { restart(); }
    void release() override;
    bool isUnattached() const override { return !pivot_; }

protected:
    /// Reads the groups.
    void create(const ObjectRecord& record) override;

    /// Joins the bodies at the record's point and shows the picture that the record picks from the `family`.
    void pin(physics::Body& first, physics::Body& second, const Params& params, std::string_view family);

    /// Moves the picture to where the second body carries the pin.
    void followPin();

    std::optional<physics::PivotJoint> pivot_;
    bool isDynamic_ = false; ///< the pin can move, so its picture has to follow
};

} // namespace vrombo
