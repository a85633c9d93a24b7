#include "engine/physics/Space.h"

#include "engine/physics/Compound.h"
#include "engine/physics/Joint.h"
#include "engine/physics/detail/Contacts.h"
#include "engine/physics/detail/MutedStdout.h"
#include "engine/physics/detail/Native.h"

#include <algorithm>

namespace vrombo::physics {
namespace {

constexpr int ITERATIONS = 16;
/// Resting shapes overlap this much, so that their contact does not flicker.
constexpr double CONTACT_SLOP = 0.2; // px
/// The share of any deeper overlap that is left after a second: a fifth of it goes in every 1/120 s.
const double OVERLAP_LEFT = std::pow(0.8, 120);
/// A body slower than a fall becomes in this time looks at rest: at the usual pull, a third of a pixel a frame.
/// Without gravity nothing rests.
constexpr double REST_TIME = 1.0 / 60; // s
/// Bodies that have all been at rest for so long fall asleep together. A rope bridge that the bike has left swaying
/// gently would otherwise cost its joints for half a minute.
constexpr double SLEEP_TIME = 1; // s
/// A point on an outline is under its shape, despite rounding.
constexpr double POINT_TOLERANCE = 1e-6; // px
/// Far beyond any world's pull, and far short of a pull whose speed after one step overflows the solver's products,
/// which it then aborts on.
constexpr double MAX_GRAVITY = 1e6; // px/s^2

double restSpeed(Vec2 gravity) {
    return gravity.length() * REST_TIME;
}

void makeSolver(NativeSpace& native, Vec2 gravity) {
    const MutedStdout muted; // the packaged library prints a banner with its first space
    native.space.reset(cpSpaceNew());
    cpSpace& space = *native.space;
    space.gravity = toNative(gravity);
    space.iterations = ITERATIONS;
    space.collisionSlop = CONTACT_SLOP;
    space.collisionBias = OVERLAP_LEFT;
    space.idleSpeedThreshold = restSpeed(gravity);
    space.sleepTimeThreshold = SLEEP_TIME;
    handleContacts(native);
}

void requireMass(const Body& body) {
    if (body.isDynamic())
        requirePositive(body.mass(), "a dynamic body's mass");
}

struct RaySearch {
    cpVect from;
    cpVect to;
    const std::optional<Filter>& filter;
    cpSegmentQueryInfo nearest{nullptr, cpvzero, cpvzero, 1};

    void consider(const Shape& shape) {
        cpSegmentQueryInfo hit;
        const bool solid = filter ? blocks(shape, *filter) : shape.interactionType() == InteractionType::Collision;
        // A hit at 0 is a shape in which the ray starts.
        if (solid && cpShapeSegmentQuery(Native::handle(shape), from, to, 0, &hit) && hit.alpha > 0 &&
            hit.alpha < nearest.alpha)
            nearest = hit;
    }
};

} // namespace

NativeSpace& Native::of(const Space& space) {
    return *space.native_;
}

Space::Space() : native_(std::make_unique<NativeSpace>()), world_(Body::create(BodyType::Static)) {
    makeSolver(*native_, {});
    attach(*world_);
}

Space::~Space() {
    removeAll();
}

Vec2 Space::gravity() const {
    return fromNative(native_->space->gravity);
}

void Space::setGravity(Vec2 value) {
    if (requireFinite(value, "gravity").length() > MAX_GRAVITY)
        throw Error("gravity must be at most {} px/s^2, not ({}, {})", MAX_GRAVITY, value.x, value.y);
    if (value == gravity())
        return;
    native_->space->gravity = toNative(value);
    native_->space->idleSpeedThreshold = restSpeed(value);
    for (const BodyPtr& body : bodies_)
        if (body->isSleeping())
            body->wake();
}

void Space::add(Body& body) {
    if (body.space_ == this)
        return;
    if (body.compound_ || body.space_)
        throw Error("a body that is in a compound or another space cannot be added by itself");
    enter(body);
}

void Space::remove(Body& body) {
    if (body.space_ != this)
        return;
    if (body.compound_ || &body == world_.get())
        throw Error("the world and the bodies of a compound cannot be removed by themselves");
    leave(body);
}

void Space::add(Compound& compound) {
    if (compound.space_ == this)
        return;
    if (compound.space_)
        throw Error("the compound is in another space");
    for (const BodyPtr& body : compound.bodies_)
        requireMass(*body);
    for (const BodyPtr& body : compound.bodies_)
        enter(*body);
    compound.space_ = this;
    compounds_.push_back(&compound);
}

void Space::remove(Compound& compound) {
    if (compound.space_ != this)
        return;
    for (const BodyPtr& body : compound.bodies_)
        leave(*body);
    compound.space_ = nullptr;
    std::erase(compounds_, &compound);
}

void Space::clear() {
    removeAll();
    makeSolver(*native_, gravity());
    attach(*world_);
}

void Space::removeAll() {
    while (!compounds_.empty())
        remove(*compounds_.back());
    while (!bodies_.empty())
        leave(*bodies_.back());
    detach(*world_);
    native_->interactions.clear();
}

void Space::enter(Body& body) {
    requireMass(body);
    bodies_.push_back(body.shared_from_this());
    if (Native::of(body).order == 0)
        Native::of(body).order = ++native_->entries;
    attach(body);
}

void Space::leave(Body& body) {
    detach(body);
    native_->interactions.bodyLeft(body);
    std::erase(bodies_, body.shared_from_this());
}

void Space::attach(Body& body) {
    cpSpace* space = native_->space.get();
    cpSpaceAddBody(space, Native::handle(body));
    for (const auto& shape : body.shapes_)
        cpSpaceAddShape(space, Native::handle(*shape));
    body.space_ = this;
    body.updateBroadFilters();
    body.wake();
    for (Joint* joint : body.joints_)
        joint->updateSimulated();
}

void Space::detach(Body& body) {
    body.wake();
    body.space_ = nullptr;
    for (Joint* joint : body.joints_)
        joint->updateSimulated();
    cpSpace* space = native_->space.get();
    for (const auto& shape : body.shapes_)
        cpSpaceRemoveShape(space, Native::handle(*shape));
    cpSpaceRemoveBody(space, Native::handle(body));
}

int Space::jointCount() const {
    return native_->jointCount;
}

std::span<Body* const> Space::awakeBodies() const {
    awake_.clear();
    const cpArray& moving = *native_->space->dynamicBodies;
    for (int i = 0; i < moving.num; ++i)
        if (Body& body = Native::owner(static_cast<cpBody*>(moving.arr[i])); body.isDynamic())
            awake_.push_back(&body);
    return awake_;
}

void Space::addListener(InteractionListener listener) {
    const bool sensors = listener.type == InteractionType::Sensor;
    native_->interactions.addListener(std::move(listener));
    if (!sensors)
        return;
    world_->updateBroadFilters();
    for (const BodyPtr& body : bodies_)
        body->updateBroadFilters();
}

void Space::step(double time) {
    if (requireNotNegative(time, "a time step") == 0)
        return;
    ++native_->step;
    cpSpaceStep(native_->space.get(), time);
    native_->interactions.dispatch(native_->step);
}

void Space::bodiesUnderPoint(Vec2 point, std::vector<Body*>& result, const std::optional<Filter>& filter) const {
    const cpBB bounds = cpBBNewForCircle(toNative(requireFinite(point, "a queried point")), POINT_TOLERANCE);
    result.clear();
    forEachShapeIn(native_->space.get(), bounds, [&](const Shape& shape) {
        const bool wanted = !filter || filter->collision.accepts(shape.filter().collision);
        if (wanted && distanceTo(shape, point) <= POINT_TOLERANCE)
            result.push_back(&shape.body());
    });
    std::ranges::sort(result, {}, [](const Body* body) { return Native::of(*body).order; });
    result.erase(std::unique(result.begin(), result.end()), result.end());
}

std::optional<RayHit> Space::rayCast(const Ray& ray, const std::optional<Filter>& filter) const {
    const Vec2 direction = ray.direction / requirePositive(ray.direction.length(), "the length of a ray's direction");
    const Vec2 end = ray.origin + direction * requireNotNegative(ray.maxDistance, "a ray's reach");
    RaySearch search{toNative(requireFinite(ray.origin, "a ray's origin")), toNative(end), filter};
    const auto visit = [](void* data, void* shape, void*) {
        auto& self = *static_cast<RaySearch*>(data);
        self.consider(Native::owner(static_cast<cpShape*>(shape)));
        return self.nearest.alpha;
    };
    for (cpSpatialIndex* index : {native_->space->staticShapes, native_->space->dynamicShapes})
        cpSpatialIndexSegmentQuery(index, &search, search.from, search.to, search.nearest.alpha, visit, nullptr);

    const cpSegmentQueryInfo& hit = search.nearest;
    if (!hit.shape)
        return std::nullopt;
    return RayHit{&Native::owner(hit.shape).body(), fromNative(hit.point), fromNative(hit.normal),
                  hit.alpha * ray.maxDistance};
}

} // namespace vrombo::physics
