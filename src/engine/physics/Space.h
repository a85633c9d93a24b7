#pragma once

#include "base/Vec2.h"
#include "engine/physics/Body.h"
#include "engine/physics/Interaction.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vrombo::physics {

class Compound;
struct NativeSpace;

struct Ray {
    Vec2 origin;
    Vec2 direction; ///< of any length but 0
    double maxDistance = 0;
};

struct RayHit {
    Body* body = nullptr;
    Vec2 point;
    Vec2 normal; ///< unit vector out of the surface
    double distance = 0;
};

/// The simulated world. The same calls give the same run, and a step allocates nothing once its lists have grown.
class Space {
public:
    Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;
    ~Space();

    /// In px/s^2; none at first, and at most a million.
    Vec2 gravity() const;
    void setGravity(Vec2 value);

    /// A static body at the origin, without shapes and always in the space: the fixed end of a joint.
    Body& world() const { return *world_; }

    /// Adding what is in the space already, or removing what is not, does nothing. A dynamic body needs a mass. A body
    /// of a compound comes and goes with that.
    void add(Body& body);
    void remove(Body& body);
    void add(Compound& compound);
    void remove(Compound& compound);
    /// Removes everything without end events and forgets the past, so that what is built next runs exactly as it would
    /// in a new space. Gravity and listeners stay. Not for listeners to call.
    void clear();

    /// Every body but `world()`, those of compounds included.
    const std::vector<BodyPtr>& bodies() const { return bodies_; }
    const std::vector<Compound*>& compounds() const { return compounds_; }
    /// How many joints are being simulated.
    int jointCount() const;
    /// The dynamic bodies that do not sleep. The list is good until the next call.
    std::span<Body* const> awakeBodies() const;

    /// Listeners last as long as the space. They are called at the end of `step`, in the order added, and may add,
    /// remove, change and query whatever they like.
    void addListener(InteractionListener listener);

    void step(double time);

    /// Refills `result` with the bodies that have a shape at `point`, in the order in which they first entered the
    /// space. Every shape counts, or with a filter those that would collide with it.
    void bodiesUnderPoint(Vec2 point, std::vector<Body*>& result, const std::optional<Filter>& filter = {}) const;

    /// The nearest solid shape on the ray, or with a filter the nearest that would collide with it. The ray passes
    /// through sensors, fluids and the shapes in which it starts. It wakes and changes nothing.
    std::optional<RayHit> rayCast(const Ray& ray, const std::optional<Filter>& filter = {}) const;

private:
    friend class Body;
    friend class Compound;
    friend struct Native;

    void enter(Body& body);
    void leave(Body& body);
    /// Hands a body that is in the space to the solver, or takes it back.
    void attach(Body& body);
    void detach(Body& body);
    void removeAll();

    std::unique_ptr<NativeSpace> native_;
    BodyPtr world_;
    std::vector<BodyPtr> bodies_;
    std::vector<Compound*> compounds_;
    mutable std::vector<Body*> awake_;
};

} // namespace vrombo::physics
