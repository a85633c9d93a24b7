/*
 * Builds physics bodies from boxes, circles, polygons and bands, and looks after them until
 * disposal. The builders create the body first and then attach shapes carrying the material and
 * filter; none of them adds the body to a space. The start pose travels in the body's user data,
 * so setupStartPos has to run before resetStartPos can have an effect, and clearing the user data
 * loses it.
 */
#include "framework/utils/TorsaUtil.h"

#include "base/Error.h"
#include "base/Math.h"
#include "base/Polygon.h"
#include "engine/physics/Compound.h"

#include <array>

namespace vrombo::TorsaUtil {

using physics::Body;
using physics::BodyPtr;
using physics::BodyType;
using physics::Filter;
using physics::Material;
using physics::Tags;

namespace {

BodyPtr createTaggedBody(BodyType type, Vec2 position, double angle, Tags tags) {
    BodyPtr body = Body::create(type, position, angle);
    body->addTags(tags);
    return body;
}

/// The unit vector across a band at vertex `index`, to the right of the path: square to an end, else on the bisector
/// of the bend.
Vec2 across(std::span<const Vec2> path, std::size_t index) {
    // A missing neighbour counts as the zero vector, so at either end of the path the sum is
    // simply the direction of the one segment there.
    const Vec2 in = index > 0 ? (path[index] - path[index - 1]).normalized() : Vec2{};
    const Vec2 out = index + 1 < path.size() ? (path[index + 1] - path[index]).normalized() : Vec2{};
    return (in + out).normalized().perpendicular();
}

} // namespace

BodyPtr createRectBody(BodyType type, const Filter& filter, bool sensor, double width, double height, Vec2 position,
                       double degrees, Tags tags, const Material& material) {
    return createRectBodyWH(type, filter, sensor, width, height, position, toRadians(degrees), tags, material);
}

BodyPtr createRectBodyWH(BodyType type, const Filter& filter, bool sensor, double width, double height, Vec2 position,
                         double angle, Tags tags, const Material& material) {
    BodyPtr body = createTaggedBody(type, position, angle, tags);
    body->addBox(width, height, {material, filter, sensor});
    return body;
}

BodyPtr createRegularBody(BodyType type, const Filter& filter, bool sensor, double width, double height, int edgeCount,
                          Vec2 position, double angle, Tags tags, const Material& material) {
    Polygon outline;
    for (int i = 0; i < edgeCount; ++i) {
        // Width 100, height 60 and four edges give (50, 0), (0, 30), (-50, 0) and (0, -30): a
        // diamond, not a box.
        const Vec2 spoke = Vec2::polar(i * 2 * PI / edgeCount);
        outline.push_back({width / 2 * spoke.x, height / 2 * spoke.y});
    }
    BodyPtr body = createTaggedBody(type, position, angle, tags);
    body->addPolygon(outline, {material, filter, sensor});
    return body;
}

BodyPtr createCircleBody(BodyType type, const Filter& filter, bool sensor, double radius, Vec2 position, double angle,
                         Tags tags, const Material& material) {
    BodyPtr body = createTaggedBody(type, position, angle, tags);
    body->addCircle(radius, {material, filter, sensor});
    return body;
}

BodyPtr createPolyBody(Vec2 position, std::span<const Vec2> outline, const Material& material, const Filter& filter,
                       BodyType type) {
    BodyPtr body = Body::create(type, position);
    body->addPolygon(outline, {material, filter});
    return body;
}

BodyPtr createPatherBody(Vec2 position, std::span<const Vec2> path, double thickness, BodyType type,
                         const Material& material, const Filter& filter) {
    // Written as a negated comparison so that a NaN thickness is refused too.
    if (path.size() < 2 || !(thickness > 0))
        throw Error("a band needs two vertices and a thickness; this one has {} and {}", path.size(), thickness);
    BodyPtr body = Body::create(type, position);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // The offset along the bisector stays at half the thickness, so the band narrows at a
        // bend: at a right angle its corners lie only about 0.71 of the thickness apart, measured
        // square to the segment.
        const Vec2 start = across(path, i) * (thickness / 2);
        const Vec2 end = across(path, i + 1) * (thickness / 2);
        std::array quad{path[i] - start, path[i] + start, path[i + 1] + end, path[i + 1] - end};
        // On the inside of sharp bends the two ends of a short segment cross, and that side runs backward.
        if (!isSimple(quad) && dot(quad[2] - quad[1], path[i + 1] - path[i]) < 0)
            std::swap(quad[1], quad[2]);
        else if (!isSimple(quad))
            std::swap(quad[0], quad[3]);
        body->addPolygon(quad, {material, filter});
    }
    // Has to follow the last quad, since each one shifts the centre of mass.
    body->align();
    return body;
}

std::span<Body* const> bodiesUnderPoint(const physics::Space& space, Vec2 point, const std::optional<Filter>& filter) {
    // Static because the returned span points into it; copy the bodies out before anything that
    // may query again.
    static std::vector<Body*> found;
    space.bodiesUnderPoint(point, found, filter);
    return found;
}

void stopBody(Body& body, bool allowMove) {
    if (body.isDynamic())
        body.setTorque(0);
    body.setVelocity({});
    body.setAngularVelocity(0);
    // Passing true does not lift an earlier pin; it merely leaves both flags as they are.
    if (!allowMove) {
        body.setAllowMovement(false);
        body.setAllowRotation(false);
    }
}

void setupStartPos(Body& body) {
    body.userData.get<StartPose>() = {body.position().x, body.position().y, body.rotation()};
}

void resetStartPos(Body& body) {
    // A body without a stored pose yields null here and stays where it is.
    if (const auto* start = body.userData.find<StartPose>())
        body.setPose({start->sx, start->sy}, start->sr);
}

void clearUserData(Body& body) {
    body.userData.clear();
}

void disposeBody(Body& body) {
    clearUserData(body);
    body.clearTags();
    // A compound member leaves through its compound, and the space branch is then skipped. A body
    // in neither is just stripped of its data and tags.
    if (body.compound())
        body.compound()->remove(body);
    else if (body.space())
        body.space()->remove(body);
}

} // namespace vrombo::TorsaUtil
