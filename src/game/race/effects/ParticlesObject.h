#pragma once

#include "engine/physics/Body.h"
#include "framework/gamecore/Contracts.h"
#include "framework/gamecore/GameObject.h"

#include <string>

namespace vrombo {

class ParticleSystem;

/// Particles that stream from a moving body. It starts paused.
class ParticlesObject : public GameObject, public IUpdated {
public:
    /// `key` names the emitter's file and its picture in the universal set; without either there is nothing to see.
    ParticlesObject(physics::BodyPtr source, const std::string& key);

    void activate();
    void deactivate();

    void update(double time) override;
    void release() override;

private:
    physics::BodyPtr source_;
    std::shared_ptr<ParticleSystem> system_;
};

} // namespace vrombo
