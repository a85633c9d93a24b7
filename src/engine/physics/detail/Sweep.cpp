#include "engine/physics/detail/Sweep.h"

#include "engine/physics/detail/Native.h"

#include <algorithm>
#include <limits>

namespace vrombo::physics {
namespace {

/// The share of a shape's inner radius that never enters anything.
constexpr double CORE = 0.75;
/// Enough for a corner.
constexpr int MAX_SLIDES = 2;

/// Of the largest circle about the centroid that fits in the shape.
double innerRadius(const Shape& shape) {
    if (shape.isCircle())
        return shape.radius();
    double radius = std::numeric_limits<double>::infinity();
    Vec2 from = shape.vertices().back();
    for (const Vec2 to : shape.vertices()) {
        radius = std::min(radius, cross((to - from).normalized(), shape.centroid() - from));
        from = to;
    }
    return radius;
}

/// Lowers `first` to the earliest hit of the shape's core as it moves by `motion` from `offset` past its place.
void findFirstHit(const Shape& shape, Vec2 offset, Vec2 motion, cpSegmentQueryInfo& first) {
    const double radius = innerRadius(shape);
    if (shape.interactionType() != InteractionType::Collision || motion.length() < (1 - CORE) * radius)
        return;
    const double core = CORE * radius;
    const cpVect from = toNative(shape.body().localToWorld(shape.centroid()) + offset);
    const cpVect to = cpvadd(from, toNative(motion));
    const cpBB bounds = cpBBMerge(cpBBNewForCircle(from, core), cpBBNewForCircle(to, core));
    forEachShapeIn(Native::handle(shape)->space, bounds, [&](const Shape& obstacle) {
        cpSegmentQueryInfo hit;
        const bool hits = &obstacle.body() != &shape.body() && blocks(obstacle, shape.filter()) &&
                          cpShapeSegmentQuery(Native::handle(obstacle), from, to, core, &hit);
        // At 0 the two overlap already, and their contact holds them.
        if (hits && hit.alpha > 0 && hit.alpha < first.alpha)
            first = hit;
    });
}

} // namespace

Vec2 sweep(const Body& body, Vec2 motion) {
    Vec2 moved;
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        cpSegmentQueryInfo first{nullptr, cpvzero, cpvzero, 1};
        for (const auto& shape : body.shapes())
            findFirstHit(*shape, moved, motion, first);
        moved += motion * first.alpha;
        if (!first.shape)
            break;
        const Vec2 surface = fromNative(first.normal).perpendicular();
        motion = surface * (dot(motion, surface) * (1 - first.alpha));
    }
    return moved;
}

} // namespace vrombo::physics
