#include "engine/physics/detail/FluidForces.h"

#include "base/Math.h"
#include "engine/physics/detail/Native.h"
#include "engine/physics/detail/PolygonMass.h"

namespace vrombo::physics {
namespace {

constexpr int CIRCLE_SIDES = 16;

/// The shape in the world, clockwise. A circle becomes a polygon of the same area.
void traceOutline(const Shape& shape, Polygon& outline) {
    outline.clear();
    for (const Vec2 vertex : shape.vertices())
        outline.push_back(shape.body().localToWorld(vertex));
    if (!shape.isCircle())
        return;
    constexpr double SIDE_ANGLE = 2 * PI / CIRCLE_SIDES;
    const double radius = shape.radius() * std::sqrt(SIDE_ANGLE / std::sin(SIDE_ANGLE));
    const Vec2 center = shape.body().localToWorld(shape.centroid());
    for (int i = 0; i < CIRCLE_SIDES; ++i)
        outline.push_back(center + Vec2::polar(i * SIDE_ANGLE, radius));
}

/// Drag is taken implicitly, so that however thick the fluid is, it stops a body and never throws it back.
void applyDrag(cpBody* body, Vec2 arm, double linearDrag, double angularDrag) {
    const Vec2 velocity = fromNative(body->v) + arm.perpendicular() * body->w;
    const double leverage = cross(arm, velocity.normalized());
    const double yield = body->m_inv + body->i_inv * leverage * leverage;
    const Vec2 impulse = velocity * (-linearDrag / (1 + linearDrag * yield));
    body->v = toNative(fromNative(body->v) + impulse * body->m_inv);
    body->w = (body->w + cross(arm, impulse) * body->i_inv) / (1 + angularDrag * body->i_inv);
}

} // namespace

void FluidForces::apply(const Shape& fluid, const Shape& solid, Vec2 gravity, double time) {
    traceOutline(fluid, pool_);
    traceOutline(solid, submerged_);
    for (std::size_t i = 0; i < pool_.size(); ++i)
        clip(pool_[i], pool_[(i + 1) % pool_.size()]);
    const PolygonMass wet = PolygonMass::of(submerged_);
    if (wet.area < MIN_AREA)
        return;

    cpBody* body = Native::handle(solid.body());
    // However slowly it sinks or bobs, a body that the fluid pushes is not at rest.
    body->sleeping.idleTime = 0;
    const Vec2 arm = wet.centroid - fromNative(body->p);
    const Vec2 buoyancy = gravity * (-fluid.fluid()->density * wet.area / UNIT_AREA);
    body->f = toNative(fromNative(body->f) + buoyancy);
    body->t += cross(arm, buoyancy);

    const double drag = fluid.fluid()->viscosity * wet.area / UNIT_AREA * time;
    applyDrag(body, arm, drag, drag * wet.gyrationSquared);
}

void FluidForces::clip(Vec2 from, Vec2 to) {
    clipped_.clear();
    for (std::size_t i = 0; i < submerged_.size(); ++i) {
        const Vec2 a = submerged_[i];
        const Vec2 b = submerged_[(i + 1) % submerged_.size()];
        const double sideA = cross(to - from, a - from);
        const double sideB = cross(to - from, b - from);
        if (sideA >= 0)
            clipped_.push_back(a);
        if ((sideA >= 0) != (sideB >= 0))
            clipped_.push_back(lerp(a, b, sideA / (sideA - sideB)));
    }
    submerged_.swap(clipped_);
}

} // namespace vrombo::physics
