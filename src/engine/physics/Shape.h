#pragma once

#include "base/Vec2.h"
#include "engine/physics/Filter.h"
#include "engine/physics/Material.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vrombo::physics {

class Body;
struct NativeShape;

/// What a new shape is like.
struct ShapeDef {
    Material material{};
    Filter filter{};
    bool sensor = false;
};

/// A circle or a convex polygon of a body, which makes and owns it. Its geometry is in the body's coordinates.
class Shape {
    struct Key {};

public:
    Shape(Key, Body& body, double radius, Vec2 center, const ShapeDef& def);
    Shape(Key, Body& body, std::span<const Vec2> convexOutline, const ShapeDef& def);
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    ~Shape();

    Body& body() const { return body_; }

    bool isCircle() const { return vertices_.empty(); }
    /// 0 for a polygon.
    double radius() const { return radius_; }
    /// The corners, clockwise on screen; none for a circle.
    std::span<const Vec2> vertices() const { return vertices_; }
    double area() const { return area_; }
    double mass() const;
    /// The moment of inertia about `centroid()`.
    double inertia() const;

    Vec2 centroid() const { return centroid_; }
    /// Moves the shape, and its mass with it, within the body.
    void setCentroid(Vec2 centroid);

    const Material& material() const { return def_.material; }
    /// Takes effect at once, also on contacts under way.
    void setMaterial(const Material& material);

    const Filter& filter() const { return def_.filter; }

    const std::optional<Fluid>& fluid() const { return fluid_; }
    /// Makes the shape a fluid, which buoys and slows the solid shapes in it.
    void setFluid(const Fluid& fluid);

    InteractionType interactionType() const {
        if (def_.sensor)
            return InteractionType::Sensor;
        return fluid_ ? InteractionType::Fluid : InteractionType::Collision;
    }

private:
    friend class Body;
    friend struct Native;

    void translate(Vec2 offset);
    void updateBroadFilter();

    Body& body_;
    ShapeDef def_;
    std::optional<Fluid> fluid_;
    std::vector<Vec2> vertices_;
    double radius_ = 0;
    Vec2 centroid_;
    double area_ = 0;
    double gyrationSquared_ = 0;
    std::unique_ptr<NativeShape> native_;
};

} // namespace vrombo::physics
