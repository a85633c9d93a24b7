#pragma once

#include "engine/physics/Compound.h"
#include "framework/gamecore/Contracts.h"
#include "framework/gamecore/GameObject.h"
#include "game/race/bike/Effectors.h"
#include "game/race/bike/GroundSense.h"

namespace vrombo {

class FrameGraphic;
struct BikeGeometry;
struct CarParams;

/// The bike's frame: the body to which the wheels and the rider are joined.
class FrameObject : public GameObject, public IUpdated, public IRestarted {
public:
    static constexpr double END_GROUND_COLLISION_DELAY = 0.1; // s

    FrameObject(const CarParams& params, const BikeGeometry& geometry, Vec2 start, physics::Compound& compound);

    /// The exhaust's mouth, on the frame.
    const Vec2 localSmokePos;
    /// Where the bike revives: the start, until a checkpoint is passed.
    Vec2 reviewPos;

    FrameGraphic& picture() const;
    bool hasGround() const { return ground_.hasGround(); }

    void update(double time) override;
    void restart() override;
    /// Stands the frame upright at `reviewPos`.
    void review();

private:
    GroundSense ground_{END_GROUND_COLLISION_DELAY};
    BodyEffector effector_{*this};
};

} // namespace vrombo
