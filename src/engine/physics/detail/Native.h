#pragma once

// The bridge to the solver library. Only the .cpp files of this folder include it.

#include "base/Error.h"
#include "base/Vec2.h"
#include "engine/physics/Body.h"
#include "engine/physics/detail/FluidForces.h"
#include "engine/physics/detail/Interactions.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace vrombo::physics {

/// Densities are masses of this many square pixels.
constexpr double UNIT_AREA = 1000;

struct NativeBody {
    cpBody body{};
    /// Counts from 1 in the order of first entry into the space.
    std::uint64_t order = 0;
    /// The last step in which the body was awake when contacts were looked for.
    std::uint64_t movedInStep = 0;
    /// Blows that wait for the next solve.
    Vec2 pendingImpulse;
    double pendingAngularImpulse = 0;
};

struct NativeShape {
    std::unique_ptr<cpShape, decltype(&cpShapeFree)> shape{nullptr, cpShapeFree};
};

struct NativeSpace {
    std::unique_ptr<cpSpace, decltype(&cpSpaceFree)> space{nullptr, cpSpaceFree};
    std::uint64_t step = 0;
    /// Bodies that have entered, counted on across a clear, so that a body that comes back is older than newcomers.
    std::uint64_t entries = 0;
    int jointCount = 0;
    Interactions interactions;
    FluidForces fluidForces;
    std::vector<Body*> sleepers; ///< scratch
};

/// Goes from our objects to the library's and back.
struct Native {
    static NativeBody& of(const Body& body) { return *body.native_; }
    static NativeSpace& of(const Space& space);
    static cpBody* handle(const Body& body) { return &body.native_->body; }
    static cpShape* handle(const Shape& shape) { return shape.native_->shape.get(); }
    static cpSpace* handle(const Space& space) { return of(space).space.get(); }
    static Body& owner(const cpBody* body) { return *static_cast<Body*>(body->userData); }
    static Shape& owner(const cpShape* shape) { return *static_cast<Shape*>(shape->userData); }
};

inline cpVect toNative(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 fromNative(cpVect v) {
    return {v.x, v.y};
}

/// Calls `visit(Shape&)` for every shape whose bounds meet `bounds`, whatever its filter. It must change nothing.
template <class Visitor>
void forEachShapeIn(cpSpace* space, cpBB bounds, Visitor visit) {
    const auto call = [](void* visitor, void* shape, cpCollisionID id, void*) {
        (*static_cast<Visitor*>(visitor))(Native::owner(static_cast<cpShape*>(shape)));
        return id;
    };
    cpSpatialIndexQuery(space->staticShapes, &visit, bounds, call, nullptr);
    cpSpatialIndexQuery(space->dynamicShapes, &visit, bounds, call, nullptr);
}

/// From the shape's outline; negative inside.
inline double distanceTo(const Shape& shape, Vec2 point) {
    return cpShapePointQuery(Native::handle(shape), toNative(point), nullptr);
}

/// Whether `shape` is solid and would collide with a solid shape that has `filter`.
inline bool blocks(const Shape& shape, const Filter& filter) {
    return shape.interactionType() == InteractionType::Collision && shape.filter().collision.accepts(filter.collision);
}

inline double normalImpulseOf(const cpArbiter* arbiter) {
    double sum = 0;
    for (int i = 0; i < arbiter->count; ++i)
        sum += arbiter->contacts[i].jnAcc;
    return sum;
}

// The library aborts on bad numbers, so none may reach it.

inline double requireFinite(double value, const char* what) {
    if (!std::isfinite(value))
        throw Error("{} must be finite, not {}", what, value);
    return value;
}

inline Vec2 requireFinite(Vec2 value, const char* what) {
    if (!value.isFinite())
        throw Error("{} must be finite, not ({}, {})", what, value.x, value.y);
    return value;
}

inline double requirePositive(double value, const char* what) {
    if (requireFinite(value, what) <= 0)
        throw Error("{} must be above 0, not {}", what, value);
    return value;
}

inline double requireNotNegative(double value, const char* what) {
    if (requireFinite(value, what) < 0)
        throw Error("{} must not be below 0, but is {}", what, value);
    return value;
}

} // namespace vrombo::physics
