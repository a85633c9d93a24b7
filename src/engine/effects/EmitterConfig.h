#pragma once

#include "base/Vec2.h"

namespace vrombo {

struct XmlElement;

/// Red, green, blue and alpha, each from 0 to 1.
struct ParticleColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};

/// The content of a ".pex" file. Each particle takes every value plus or minus up to its variance. A missing element
/// keeps the default below, and unknown ones are ignored:
///
///     <particleEmitterConfig>
///       <maxParticles value="80"/>        <duration value="-1"/>
///       <particleLifeSpan value="0.6"/>   <particleLifespanVariance value="0.2"/>
///       <sourcePositionVariance x="4" y="4"/>   <gravity x="0" y="-200"/>
///       <speed value="40"/>               <speedVariance value="10"/>
///       <angle value="270"/>              <angleVariance value="20"/>
///       <radialAcceleration value="0"/>   <radialAccelVariance value="0"/>
///       <tangentialAcceleration value="0"/>   <tangentialAccelVariance value="0"/>
///       <startParticleSize value="24"/>   <startParticleSizeVariance value="6"/>
///       <finishParticleSize value="4"/>   <finishParticleSizeVariance value="2"/>
///       <rotationStart value="0"/>        <rotationStartVariance value="0"/>
///       <rotationEnd value="0"/>          <rotationEndVariance value="0"/>
///       <startColor red="1" green="0.8" blue="0.2" alpha="1"/>   <startColorVariance .../>
///       <finishColor red="1" green="0.1" blue="0" alpha="0"/>    <finishColorVariance .../>
///       <blendFuncDestination value="1"/>   <!-- 1 adds light; anything else blends normally -->
///     </particleEmitterConfig>
///
/// Angles are degrees in the file, clockwise from +x, so 270 is up.
struct EmitterConfig {
    int maxParticles = 100;
    double duration = -1; ///< s of emission; negative for ever
    double lifespan = 1;  ///< s
    double lifespanVariance = 0;
    Vec2 positionVariance;
    Vec2 gravity;     ///< px/s^2
    double speed = 0; ///< px/s
    double speedVariance = 0;
    double angle = 0; ///< radians
    double angleVariance = 0;
    double radialAcceleration = 0;
    double radialAccelerationVariance = 0;
    double tangentialAcceleration = 0;
    double tangentialAccelerationVariance = 0;
    double startSize = 16; ///< px across
    double startSizeVariance = 0;
    double finishSize = 16;
    double finishSizeVariance = 0;
    double startRotation = 0; ///< radians
    double startRotationVariance = 0;
    double finishRotation = 0;
    double finishRotationVariance = 0;
    ParticleColor startColor{1, 1, 1, 1};
    ParticleColor startColorVariance;
    ParticleColor finishColor{1, 1, 1, 1};
    ParticleColor finishColorVariance;
    bool additive = false;

    /// Reads the root element of a ".pex" file. Throws if it is something else or holds an impossible value.
    static EmitterConfig parse(const XmlElement& root);
};

} // namespace vrombo
