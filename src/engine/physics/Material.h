#pragma once

namespace vrombo::physics {

/// What a shape is made of. The frictions of two shapes combine as their geometric mean, the elasticities as their
/// average.
struct Material {
    double elasticity = 0;
    double dynamicFriction = 1;
    double staticFriction = 2;
    double density = 1;             ///< mass of 1000 square pixels
    double rollingFriction = 0.001; ///< slows a rolling circle by this share of its load

    constexpr Material withDensity(double value) const {
        return {elasticity, dynamicFriction, staticFriction, value, rollingFriction};
    }

    /// A copy whose static and dynamic friction are both `value`.
    constexpr Material withFriction(double value) const { return {elasticity, value, value, density, rollingFriction}; }

    bool operator==(const Material&) const = default;
};

/// What fills a fluid shape.
struct Fluid {
    double density = 1;   ///< as `Material::density`: what is less dense floats
    double viscosity = 1; ///< a submerged body of density 1 loses speed at this rate, per second
};

} // namespace vrombo::physics
