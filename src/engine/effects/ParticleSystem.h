#pragma once

#include "engine/display/AnimationClock.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"
#include "engine/effects/EmitterConfig.h"

namespace vrombo {

/// A particle emitter with its particles. They live in the system's own space, so moving `emitter` leaves a trail
/// while moving the system takes them along. It has no extent and takes no touches.
class ParticleSystem : public DisplayObject, public Animated {
public:
    /// Throws without a texture.
    ParticleSystem(const EmitterConfig& emitterConfig, TexturePtr texture);

    /// Read as each particle is born, so `startSize` and the like may be changed at any time.
    EmitterConfig config;
    Vec2 emitter;

    /// Starts emitting and joins the device's real-time clock. An owner that advances the system as well makes it age
    /// twice as fast; one that wants to be its only clock calls `leaveClock()` afterwards.
    void start();
    /// Ends the emission; live particles burn out.
    void stop();
    /// Holds back the emission of a started system; live particles burn out.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    bool isEmitting() const { return emissionLeft_ > 0 && !paused_; }
    std::size_t numParticles() const { return particles_.size(); }

    void advanceTime(double seconds) override;

protected:
    void onDispose() override;
    void draw(Painter& painter) override;
    std::optional<Rect> measure(const Transform&) const override { return std::nullopt; }

private:
    struct Particle {
        Vec2 origin;
        Vec2 position;
        Vec2 velocity;
        double radialAcceleration = 0;
        double tangentialAcceleration = 0;
        double age = 0;
        double life = 0;
        double startSize = 0;
        double finishSize = 0;
        double startRotation = 0;
        double finishRotation = 0;
        ParticleColor startColor;
        ParticleColor finishColor;
    };

    Particle spawn() const;
    void move(Particle& particle, double seconds) const;

    TexturePtr texture_;
    std::vector<Particle> particles_;
    double emissionLeft_ = 0; // s
    double owed_ = 0;         // particles
    bool paused_ = false;
};

} // namespace vrombo
