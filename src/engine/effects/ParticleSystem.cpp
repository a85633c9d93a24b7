/*
 * Emits, ages and draws the particles of one effect. Each step first moves the live particles and
 * removes the burnt-out ones, then turns elapsed time into a debt of births and pays it in whole
 * particles. Randomness enters only at birth; drawing then blends each particle's start and finish
 * values by the share of its life that has passed. Nothing is emitted before start is called.
 */
#include "engine/effects/ParticleSystem.h"

#include "base/Error.h"
#include "engine/app/Device.h"
#include "engine/render/Painter.h"

#include <limits>

namespace vrombo {
namespace {

double vary(double value, double variance) {
    return value + variance * device().random().uniform(-1, 1);
}

ParticleColor vary(const ParticleColor& color, const ParticleColor& variance) {
    return {vary(color.red, variance.red), vary(color.green, variance.green), vary(color.blue, variance.blue),
            vary(color.alpha, variance.alpha)};
}

// Variance can push a channel out of range, hence the clamp. Colours are premultiplied by opacity:
// green 0.8 at alpha 0.5 gives 0.8 * 0.5 * 255 = 102.
Pixel mix(const ParticleColor& from, const ParticleColor& to, double t) {
    const auto at = [&](double ParticleColor::*channel) {
        return std::clamp(std::lerp(from.*channel, to.*channel, t), 0.0, 1.0);
    };
    const double opacity = at(&ParticleColor::alpha);
    const auto byte = [opacity](double value) { return static_cast<std::uint8_t>(std::lround(value * opacity * 255)); };
    return {byte(at(&ParticleColor::red)), byte(at(&ParticleColor::green)), byte(at(&ParticleColor::blue)), byte(1)};
}

} // namespace

ParticleSystem::ParticleSystem(const EmitterConfig& emitterConfig, TexturePtr texture)
    : config(emitterConfig), texture_(std::move(texture)) {
    if (!texture_)
        throw Error("a particle system needs a texture");
    particles_.reserve(config.maxParticles);
}

void ParticleSystem::start() {
    if (disposed())
        return;
    // Infinity stays infinite when a step is subtracted, so a negative duration never runs out.
    emissionLeft_ = config.duration < 0 ? std::numeric_limits<double>::infinity() : config.duration;
    paused_ = false;
    device().clock().add(*this);
}

void ParticleSystem::stop() {
    emissionLeft_ = 0;
}

void ParticleSystem::advanceTime(double seconds) {
    for (Particle& particle : particles_)
        move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Returning here also leaves emissionLeft_ alone, so a pause does not use up the duration.
    if (!isEmitting())
        return;

    // Aims at maxParticles alive at once: 80 with a lifespan of 0.5 s is 160 a second, or about
    // 2.67 in a sixtieth.
    const double rate = config.maxParticles / config.lifespan;
    // The fraction left over counts in the next step. The cap bounds the loop after a long step.
    owed_ = std::min<double>(owed_ + rate * std::min(seconds, emissionLeft_), config.maxParticles);
    emissionLeft_ -= seconds;
    for (; owed_ >= 1; --owed_) {
        // A birth without room is dropped, not postponed, as the loop still lowers owed_.
        if (std::ssize(particles_) >= config.maxParticles)
            continue;
        Particle particle = spawn();
        // With 2.5 owed at 160 a second, the two newcomers are 1.5 / 160 and 0.5 / 160 s old.
        move(particle, (owed_ - 1) / rate); // it was born during the step, not at its end
        // Variance can yield a life of 0 or less. Such a particle never joins, so draw divides by
        // a positive life.
        if (particle.age < particle.life)
            particles_.push_back(particle);
    }
}

// The origin, from which radial acceleration points away, is the emitter's place at birth, not the
// scattered position.
ParticleSystem::Particle ParticleSystem::spawn() const {
    const double direction = vary(config.angle, config.angleVariance);
    return {
        .origin = emitter,
        .position = {vary(emitter.x, config.positionVariance.x), vary(emitter.y, config.positionVariance.y)},
        .velocity = Vec2::polar(direction, vary(config.speed, config.speedVariance)),
        .radialAcceleration = vary(config.radialAcceleration, config.radialAccelerationVariance),
        .tangentialAcceleration = vary(config.tangentialAcceleration, config.tangentialAccelerationVariance),
        .life = vary(config.lifespan, config.lifespanVariance),
        .startSize = std::max(0.0, vary(config.startSize, config.startSizeVariance)),
        .finishSize = std::max(0.0, vary(config.finishSize, config.finishSizeVariance)),
        .startRotation = vary(config.startRotation, config.startRotationVariance),
        .finishRotation = vary(config.finishRotation, config.finishRotationVariance),
        .startColor = vary(config.startColor, config.startColorVariance),
        .finishColor = vary(config.finishColor, config.finishColorVariance),
    };
}

// Gravity is read from config at each step, so a change reaches live particles, unlike the
// accelerations drawn at birth.
void ParticleSystem::move(Particle& particle, double seconds) const {
    const Vec2 outward = (particle.position - particle.origin).normalized();
    const Vec2 acceleration = config.gravity + outward * particle.radialAcceleration +
                              outward.perpendicular() * particle.tangentialAcceleration;
    particle.velocity += acceleration * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleSystem::onDispose() {
    leaveClock();
    stop();
    particles_.clear();
    texture_.reset();
}

void ParticleSystem::draw(Painter& painter) {
    for (const Particle& particle : particles_) {
        const double t = particle.age / particle.life;
        // Sizes are pixels across: 24 with a texture 48 wide is a scale of 0.5.
        const double scale = std::lerp(particle.startSize, particle.finishSize, t) / texture_->width();
        const double turn = std::lerp(particle.startRotation, particle.finishRotation, t);
        const Painter::Nested pose(painter,
                                   Transform::placing(particle.position, turn, {scale, scale}, texture_->size() / 2), 1,
                                   config.additive ? BlendMode::Add : BlendMode::Auto);
        painter.drawTexture(*texture_, mix(particle.startColor, particle.finishColor, t));
    }
}

} // namespace vrombo
