/*
 * Turns the XML tree of a particle effect into an EmitterConfig. Parsing starts from the struct's
 * defaults and hands each field to a Reader, which overwrites it only when its element exists.
 * Angles become radians on the way in. The limits on particle count and lifespan are tested on the
 * final values, so a default passes through the same checks as a value from the file.
 */
#include "engine/effects/EmitterConfig.h"

#include "base/Error.h"
#include "base/Math.h"
#include "base/Xml.h"

namespace vrombo {
namespace {

constexpr double MAX_PARTICLES = 4096;
constexpr double BLEND_FACTOR_ONE = 1;

/// Overwrites values with those of the elements that are present.
struct Reader {
    const XmlElement& root;

    void read(std::string_view name, double& value) const {
        if (const XmlElement* element = root.child(name))
            value = element->number("value");
    }

    // Only a value from the file is converted; a default is in radians already. 270 in the file
    // becomes about 4.712.
    void readAngle(std::string_view name, double& radians) const {
        if (const XmlElement* element = root.child(name))
            radians = toRadians(element->number("value"));
    }

    // A lone x or y sets the other one to 0, not to its former value.
    void read(std::string_view name, Vec2& value) const {
        if (const XmlElement* element = root.child(name))
            value = {element->number("x", 0), element->number("y", 0)};
    }

    // Here a missing channel keeps its former value: a startColor with only red 0.5 gives 0.5, 1,
    // 1, 1.
    void read(std::string_view name, ParticleColor& value) const {
        if (const XmlElement* element = root.child(name))
            value = {element->number("red", value.red), element->number("green", value.green),
                     element->number("blue", value.blue), element->number("alpha", value.alpha)};
    }
};

} // namespace

EmitterConfig EmitterConfig::parse(const XmlElement& root) {
    if (root.name != "particleEmitterConfig")
        throw Error("<{}> is not an emitter configuration", root.name);
    const Reader file{root};
    EmitterConfig config;
    file.read("duration", config.duration);
    // The file writes LifeSpan here but Lifespan in the variance, so the two names must not be
    // made alike.
    file.read("particleLifeSpan", config.lifespan);
    file.read("particleLifespanVariance", config.lifespanVariance);
    file.read("sourcePositionVariance", config.positionVariance);
    file.read("gravity", config.gravity);
    file.read("speed", config.speed);
    file.read("speedVariance", config.speedVariance);
    file.readAngle("angle", config.angle);
    file.readAngle("angleVariance", config.angleVariance);
    file.read("radialAcceleration", config.radialAcceleration);
    file.read("radialAccelVariance", config.radialAccelerationVariance);
    file.read("tangentialAcceleration", config.tangentialAcceleration);
    file.read("tangentialAccelVariance", config.tangentialAccelerationVariance);
    file.read("startParticleSize", config.startSize);
    file.read("startParticleSizeVariance", config.startSizeVariance);
    file.read("finishParticleSize", config.finishSize);
    file.read("finishParticleSizeVariance", config.finishSizeVariance);
    file.readAngle("rotationStart", config.startRotation);
    file.readAngle("rotationStartVariance", config.startRotationVariance);
    file.readAngle("rotationEnd", config.finishRotation);
    file.readAngle("rotationEndVariance", config.finishRotationVariance);
    file.read("startColor", config.startColor);
    file.read("startColorVariance", config.startColorVariance);
    file.read("finishColor", config.finishColor);
    file.read("finishColorVariance", config.finishColorVariance);

    // Without the element the factor stays 0 and blending is normal.
    double destinationFactor = 0;
    file.read("blendFuncDestination", destinationFactor);
    config.additive = destinationFactor == BLEND_FACTOR_ONE;

    // Checked as a double before the cast, since converting a double that int cannot hold is
    // undefined. 80.7 becomes 80, while 0.5 is refused.
    double maxParticles = config.maxParticles;
    file.read("maxParticles", maxParticles);
    if (maxParticles < 1 || maxParticles > MAX_PARTICLES)
        throw Error("<maxParticles> must be from 1 to {}", MAX_PARTICLES);
    config.maxParticles = static_cast<int>(maxParticles);
    // The particle system divides by the lifespan to get its emission rate.
    if (config.lifespan <= 0)
        throw Error("<particleLifeSpan> must be above 0");
    return config;
}

} // namespace vrombo
