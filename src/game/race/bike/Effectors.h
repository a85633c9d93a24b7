#pragma once

#include "engine/physics/Body.h"
#include "framework/gamecore/GameObject.h"

namespace vrombo {

/// Pushes the bike along the frame's heading for a while after a boost pad.
class BoostEffector {
public:
    /// `frame` is in the bike's compound.
    explicit BoostEffector(physics::BodyPtr frame) : body_(std::move(frame)) {}

    /// A boost on top of a running one adds its time and keeps the larger force. True when none was running.
    bool add(double time, double force);
    /// True in the update in which the boost runs out.
    bool update(double time, bool hasGround);
    void restart() { timeLeft_ = force_ = 0; }

    bool isRunning() const;

private:
    physics::BodyPtr body_;
    double timeLeft_ = 0;
    double force_ = 0;
};

/// Pulls a body's velocity toward that of the geyser in whose stream the contact rules have found it.
class BodyEffector {
public:
    /// Acts on the body of `owner`, of which it is a member.
    explicit BodyEffector(const GameObject& owner) : owner_(owner) {}

    void update(double time);
    void reset();

private:
    const GameObject& owner_;
};

} // namespace vrombo
