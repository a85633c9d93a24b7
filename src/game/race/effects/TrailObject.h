#pragma once

#include "engine/physics/Body.h"
#include "framework/gamecore/Contracts.h"
#include "framework/gamecore/GameObject.h"

#include <string_view>

namespace vrombo {

class RibbonTrail;

/// A ribbon of light behind a moving body.
class TrailObject : public GameObject, public IUpdated {
public:
    /// `textureKey` names a picture of the bike set; without it there is nothing to see.
    TrailObject(physics::BodyPtr source, std::string_view textureKey);

    /// Collapses the trail onto the body, so that it does not streak after one that has been put elsewhere.
    void activate();

    void update(double time) override;
    void release() override;

private:
    physics::BodyPtr source_;
    std::shared_ptr<RibbonTrail> ribbon_;
    double halfThickness_ = 0;
    double angle_ = 0; ///< of the last motion
};

} // namespace vrombo
