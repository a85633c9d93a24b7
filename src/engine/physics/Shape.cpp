#include "engine/physics/Shape.h"

#include "base/Math.h"
#include "engine/physics/detail/Native.h"
#include "engine/physics/detail/PolygonMass.h"

#include <chipmunk/chipmunk_unsafe.h>

#include <algorithm>

namespace vrombo::physics {
namespace {

// The solver has one filter per shape, which spares it most hopeless pairs before it looks at their outlines: its low
// half holds the collision bits, folded, and the bits above let sensors and fluids meet the solids that feel them. The
// exact test comes when two shapes touch. A sensor's meetings matter only to listeners, so a body that no listener
// could hear in them is kept out of them: a ring of saw teeth turning through a trigger would otherwise have every
// tooth tested against it in every step. Fluids push whatever they hold, listened to or not.
constexpr cpBitmask SENSOR_ZONE = 1U << 16;
constexpr cpBitmask FLUID_ZONE = 1U << 17;
constexpr cpBitmask FELT_BY_SENSORS = 1U << 18;
constexpr cpBitmask FELT_BY_FLUIDS = 1U << 19;
/// Shared by the shapes of every body that is not dynamic: two of those never interact. A ring of teeth turning over
/// the ground or through a trigger would otherwise have each of its pieces tested against them in every step.
constexpr cpGroup FIXED = 1;

constexpr cpBitmask fold(std::uint32_t bits) {
    return (bits | bits >> 16) & 0xFFFF;
}

const Material& requireSound(const Material& material) {
    requireNotNegative(material.elasticity, "an elasticity");
    requireNotNegative(material.dynamicFriction, "a friction");
    requireNotNegative(material.staticFriction, "a friction");
    requireNotNegative(material.rollingFriction, "a friction");
    requirePositive(material.density, "a density");
    return material;
}

const cpVect* asNative(const std::vector<Vec2>& vertices) {
    static_assert(sizeof(cpVect) == sizeof(Vec2));
    return reinterpret_cast<const cpVect*>(vertices.data());
}

} // namespace

Shape::Shape(Key, Body& body, double radius, Vec2 center, const ShapeDef& def)
    : body_(body), def_(def), radius_(requirePositive(radius, "a circle's radius")),
      centroid_(requireFinite(center, "a circle's centre")), area_(PI * radius * radius),
      gyrationSquared_(radius * radius / 2), native_(std::make_unique<NativeShape>()) {
    requireSound(def.material);
    requirePositive(inertia(), "a circle's inertia");
    native_->shape.reset(cpCircleShapeNew(Native::handle(body), radius, toNative(center)));
    native_->shape->userData = this;
    updateBroadFilter();
}

Shape::Shape(Key, Body& body, std::span<const Vec2> convexOutline, const ShapeDef& def)
    : body_(body), def_(def), vertices_(convexOutline.begin(), convexOutline.end()),
      native_(std::make_unique<NativeShape>()) {
    requireSound(def.material);
    vertices_.erase(std::unique(vertices_.begin(), vertices_.end()), vertices_.end());
    if (vertices_.front() == vertices_.back())
        vertices_.pop_back();
    if (signedArea(vertices_) < 0)
        std::ranges::reverse(vertices_);
    const PolygonMass spread = PolygonMass::of(vertices_);
    area_ = spread.area;
    centroid_ = spread.centroid;
    gyrationSquared_ = spread.gyrationSquared;
    requirePositive(inertia(), "a polygon's inertia");

    const int count = static_cast<int>(vertices_.size());
    native_->shape.reset(cpPolyShapeNew(Native::handle(body), count, asNative(vertices_), cpTransformIdentity, 0));
    native_->shape->userData = this;
    updateBroadFilter();
}

Shape::~Shape() = default;

double Shape::mass() const {
    return def_.material.density * area_ / UNIT_AREA;
}

double Shape::inertia() const {
    return mass() * gyrationSquared_;
}

void Shape::setCentroid(Vec2 centroid) {
    if (requireFinite(centroid, "a shape's centre") == centroid_)
        return;
    translate(centroid - centroid_);
    centroid_ = centroid; // exactly, so that asking for the same place again is no change
    body_.updateMass();
    body_.shapesMoved();
}

void Shape::setMaterial(const Material& material) {
    if (requireSound(material) == def_.material)
        return;
    def_.material = material;
    body_.updateMass();
}

void Shape::setFluid(const Fluid& fluid) {
    requireNotNegative(fluid.density, "a fluid's density");
    requireNotNegative(fluid.viscosity, "a fluid's viscosity");
    fluid_ = fluid;
    updateBroadFilter();
    body_.wake();
}

void Shape::translate(Vec2 offset) {
    centroid_ += offset;
    for (Vec2& vertex : vertices_)
        vertex += offset;
    if (isCircle())
        cpCircleShapeSetOffset(Native::handle(*this), toNative(centroid_));
    else
        cpPolyShapeSetVerts(Native::handle(*this), static_cast<int>(vertices_.size()),
                            const_cast<cpVect*>(asNative(vertices_)), cpTransformIdentity);
}

void Shape::updateBroadFilter() {
    cpShapeFilter& broad = native_->shape->filter;
    const cpGroup group = body_.isDynamic() ? CP_NO_GROUP : FIXED;
    const Space* space = body_.space();
    const bool heardInSensors =
        !space || Native::of(*space).interactions.mayHear(body_.tags(), InteractionType::Sensor);
    switch (interactionType()) {
    case InteractionType::Sensor:
        broad = heardInSensors ? cpShapeFilter{group, SENSOR_ZONE, FELT_BY_SENSORS} : cpShapeFilter{group, 0, 0};
        return;
    case InteractionType::Fluid: broad = {group, FLUID_ZONE, FELT_BY_FLUIDS}; return;
    case InteractionType::Collision: break;
    }
    const Filter& exact = def_.filter;
    const cpBitmask felt = (exact.sensor.group != 0 && heardInSensors ? FELT_BY_SENSORS : 0) |
                           (exact.fluid.group != 0 ? FELT_BY_FLUIDS : 0);
    broad = {group, fold(exact.collision.group) | felt, fold(exact.collision.mask) | SENSOR_ZONE | FLUID_ZONE};
}

} // namespace vrombo::physics
