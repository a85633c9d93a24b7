#include "engine/physics/detail/Contacts.h"

#include "engine/physics/detail/Native.h"

#include <algorithm>
#include <cstdint>

namespace vrombo::physics {
namespace {

/// Surfaces that slide slower than this grip with their static friction.
constexpr double STATIC_FRICTION_SPEED = 2; // px/s

/// A contact this near to a corner may be an artefact of a seam.
constexpr double CORNER_REACH = 2; // px
/// Two pieces whose corners are this close make one surface.
constexpr double SEAM_WIDTH = 1; // px

bool isAtCorner(const Shape& shape, Vec2 worldPoint) {
    const Vec2 point = shape.body().worldToLocal(worldPoint);
    return std::ranges::any_of(
        shape.vertices(), [&](Vec2 vertex) { return (vertex - point).lengthSquared() < CORNER_REACH * CORNER_REACH; });
}

/// Whether `test` holds for some shape near `point`, other than `surface`, that `mover` collides with.
template <class Test>
bool anyNeighbour(const Shape& mover, const Shape& surface, Vec2 point, Test test) {
    bool found = false;
    const cpBB bounds = cpBBNewForCircle(toNative(point), SEAM_WIDTH);
    forEachShapeIn(Native::handle(mover)->space, bounds, [&](const Shape& shape) {
        found = found ||
                (&shape != &surface && &shape.body() != &mover.body() && blocks(shape, mover.filter()) && test(shape));
    });
    return found;
}

/// What slides along a surface sinks in a little, and so would strike the corner of the next piece although that
/// is flush. `point` lies on `surface` and `normal` points out of it.
bool isHiddenBySeam(const Shape& mover, const Shape& surface, Vec2 point, Vec2 normal) {
    if (!mover.body().isDynamic() || !isAtCorner(surface, point))
        return false;
    if (mover.isCircle()) {
        // A nearer piece that reaches the same corner already keeps the circle off it.
        const Vec2 center = mover.body().localToWorld(mover.centroid());
        const double gap = distanceTo(surface, center);
        return anyNeighbour(mover, surface, point, [&](const Shape& neighbour) {
            return distanceTo(neighbour, point) < SEAM_WIDTH && distanceTo(neighbour, center) < gap;
        });
    }
    if (!surface.body().isStatic())
        return false;
    // A polygon meets a side of the piece; that side is no surface when another piece covers it.
    const Vec2 side = normal.perpendicular();
    const Vec2 inward = dot(side, surface.body().localToWorld(surface.centroid()) - point) > 0 ? side : -side;
    const Vec2 probe = point + inward * CORNER_REACH + normal * (SEAM_WIDTH / 2);
    return anyNeighbour(mover, surface, probe, [&](const Shape& neighbour) {
        return neighbour.body().isStatic() && distanceTo(neighbour, probe) < 0;
    });
}

bool isSeamArtefact(const Shape& a, const Shape& b, const cpContactPointSet& contact) {
    const std::span points(contact.points, static_cast<std::size_t>(contact.count));
    const Vec2 normal = fromNative(contact.normal);
    return std::ranges::all_of(points,
                               [&](const auto& p) { return isHiddenBySeam(a, b, fromNative(p.pointB), -normal); }) ||
           std::ranges::all_of(points,
                               [&](const auto& p) { return isHiddenBySeam(b, a, fromNative(p.pointA), normal); });
}

void combineMaterials(cpArbiter* arbiter, const Shape& a, const Shape& b, const cpContactPointSet& contact) {
    const cpVect point = contact.points[0].pointA;
    const cpVect slide = cpvsub(cpBodyGetVelocityAtWorldPoint(Native::handle(a.body()), point),
                                cpBodyGetVelocityAtWorldPoint(Native::handle(b.body()), point));
    const bool grips = std::abs(cpvcross(slide, contact.normal)) < STATIC_FRICTION_SPEED;
    const auto friction = grips ? &Material::staticFriction : &Material::dynamicFriction;
    arbiter->u = std::sqrt(a.material().*friction * b.material().*friction);
    arbiter->e = (a.material().elasticity + b.material().elasticity) / 2;
}

/// The solver cannot part two bodies of which neither gives way.
bool canPart(const cpArbiter* arbiter) {
    return arbiter->body_a->m_inv + arbiter->body_b->m_inv > 0;
}

/// Notes the touch for the listeners, and marks the arbiter if `afterSolve` is to report its impulse. The mark says
/// no more than that: on bodies that fall asleep in this step it waits until they wake, when the pairs have changed.
void report(NativeSpace& space, cpArbiter* arbiter, const Shape& a, const Shape& b, InteractionType type) {
    arbiter->data = space.interactions.touch(a.body(), b.body(), type, space.step) ? arbiter : nullptr;
}

/// The library's search takes a polygon's side for its top when a circle's centre lies exactly in line with that side,
/// as it easily does in a level of whole pixels. The nearest point is never wrong. False when they do not touch.
bool correctCircleContact(cpArbiter* arbiter, const Shape& a, const Shape& b) {
    const Shape& circle = a.isCircle() ? a : b;
    const cpVect center = toNative(circle.body().localToWorld(circle.centroid()));
    cpPointQueryInfo nearest;
    if (cpShapePointQuery(Native::handle(a.isCircle() ? b : a), center, &nearest) > circle.radius())
        return false;
    const cpVect onCircle = cpvsub(center, cpvmult(nearest.gradient, circle.radius()));
    // Not `nearest.point`, which is no number for a centre right on the outline.
    const cpVect onPolygon = cpvsub(center, cpvmult(nearest.gradient, nearest.distance));
    cpContactPointSet contact{1, cpvneg(nearest.gradient), {{onCircle, onPolygon, 0}}};
    if (!a.isCircle())
        contact = {1, nearest.gradient, {{onPolygon, onCircle, 0}}};
    cpArbiterSetContactPointSet(arbiter, &contact);
    return true;
}

bool collide(NativeSpace& space, cpArbiter* arbiter, const Shape& a, const Shape& b) {
    if (a.isCircle() != b.isCircle() && !correctCircleContact(arbiter, a, b))
        return false;
    const cpContactPointSet contact = cpArbiterGetContactPointSet(arbiter);
    if (isSeamArtefact(a, b, contact))
        return false;
    report(space, arbiter, a, b, InteractionType::Collision);
    combineMaterials(arbiter, a, b, contact);
    return canPart(arbiter);
}

std::pair<const Shape&, const Shape&> shapesOf(const cpArbiter* arbiter) {
    cpShape* a = nullptr;
    cpShape* b = nullptr;
    cpArbiterGetShapes(arbiter, &a, &b);
    return {Native::owner(a), Native::owner(b)};
}

/// True when the solver is to keep the shapes apart.
cpBool beforeSolve(cpArbiter* arbiter, cpSpace* handle, void* data) {
    NativeSpace& space = *static_cast<NativeSpace*>(data);
    const auto [a, b] = shapesOf(arbiter);
    // The broad filter has seen to it that at least one of the two is solid.
    const bool solidFirst = a.interactionType() == InteractionType::Collision;
    const Shape& solid = solidFirst ? a : b;
    const Shape& other = solidFirst ? b : a;
    const InteractionType type = other.interactionType();
    if (!(a.body().isDynamic() || b.body().isDynamic()) || !a.filter().accepts(b.filter(), type))
        return false;
    if (type == InteractionType::Collision)
        return collide(space, arbiter, a, b);

    report(space, arbiter, a, b, type);
    if (type == InteractionType::Fluid && solid.body().isDynamic() && !solid.body().isSleeping())
        space.fluidForces.apply(other, solid, fromNative(handle->gravity), handle->curr_dt);
    return false;
}

void applyRollingFriction(const Shape& a, const Shape& b, double normalImpulse) {
    cpBody* first = Native::handle(a.body());
    cpBody* second = Native::handle(b.body());
    const double radius = std::max(a.radius(), b.radius());
    const double yield = first->i_inv + second->i_inv;
    if (radius == 0 || yield == 0)
        return;
    const double limit =
        std::sqrt(a.material().rollingFriction * b.material().rollingFriction) * normalImpulse * radius;
    const double impulse = std::clamp((second->w - first->w) / yield, -limit, limit);
    first->w += impulse * first->i_inv;
    second->w -= impulse * second->i_inv;
}

void afterSolve(cpArbiter* arbiter, cpSpace*, void* data) {
    const auto [a, b] = shapesOf(arbiter);
    const double impulse = normalImpulseOf(arbiter);
    applyRollingFriction(a, b, impulse);
    if (std::exchange(arbiter->data, nullptr))
        static_cast<NativeSpace*>(data)->interactions.setImpulse(a.body(), b.body(), impulse);
}

} // namespace

void handleContacts(NativeSpace& space) {
    cpCollisionHandler* handler = cpSpaceAddCollisionHandler(space.space.get(), 0, 0);
    handler->preSolveFunc = beforeSolve;
    handler->postSolveFunc = afterSolve;
    handler->userData = &space;
}

} // namespace vrombo::physics
