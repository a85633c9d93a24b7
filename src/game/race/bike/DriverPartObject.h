#pragma once

#include "engine/physics/Compound.h"
#include "framework/gamecore/Contracts.h"
#include "framework/gamecore/GameObject.h"
#include "game/data/BikeGeometry.h"
#include "game/race/bike/Effectors.h"
#include "game/race/bike/LimbJoint.h"

#include <optional>
#include <string_view>

namespace vrombo {

class ParticlesObject;

/// One of the rider's ten parts, with the joint to its parent part.
class DriverPartObject : public GameObject, public IRestarted, public IUpdated {
public:
    /// Stands in `box` on the upright `frame` and joins its compound. `textureKey` names a picture of the bike set.
    DriverPartObject(const RiderBox& box, std::string_view textureKey, physics::Tags tag, physics::Body& frame);

    /// Flames that burn while the part is connected; only some skins have them.
    std::shared_ptr<ParticlesObject> particles;

    void createJoints(const DriverPartObject& parent, Vec2 worldPivot);

    /// The next three do nothing for the torso, which has no parent.
    void connect(bool value);
    void move(int bodyPos, double angle);
    void disableMuscles();

    /// Goes to its riding pose on an upright frame at `framePos`.
    void review(Vec2 framePos);

    void update(double time) override;
    /// Frees a part that spikes have pinned.
    void restart() override;
    void release() override;

private:
    RiderBox box_;
    std::optional<LimbJoint> joint_;
    BodyEffector effector_{*this};
};

} // namespace vrombo
