#include "game/race/physics/PhysicUtil.h"

#include "base/Error.h"
#include "base/Polygon.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"

#include <algorithm>
#include <cmath>

namespace vrombo::PhysicUtil {
namespace {

/// Ground is never made thinner than this to fit under its line.
constexpr double MIN_THICKNESS = 1; // px
/// An outline with less area than this is a mere line.
constexpr double MIN_AREA = 1e-3; // px^2

/// A stretch of the line that never turns left, and the unit vectors along which its two ends go into the solid.
struct Run {
    PolygonView points;
    Vec2 startInward;
    Vec2 endInward;
};

/// The solid under a run. On a short hump the two ends meet before they are `thick` long, and stop there.
Polygon outlineOf(const Run& run, double thick) {
    Polygon outline(run.points.begin(), run.points.end());
    const Vec2 first = run.points.front();
    const Vec2 last = run.points.back();
    if (const double skew = cross(run.startInward, run.endInward); skew != 0) {
        const double fromFirst = cross(last - first, run.endInward) / skew;
        const double fromLast = cross(last - first, run.startInward) / skew;
        if (fromFirst > 0 && fromLast > 0 && fromFirst <= thick && fromLast <= thick) {
            outline.push_back(first + run.startInward * fromFirst);
            return outline;
        }
    }
    outline.push_back(last + run.endInward * thick);
    outline.push_back(first + run.startInward * thick);
    return outline;
}

void addRun(physics::Body& body, const Run& run, double thick) {
    Polygon outline = outlineOf(run, thick);
    if (std::abs(signedArea(outline)) < MIN_AREA)
        return;
    // Under a narrow peak an end can come out through the other flank.
    while (!isSimple(outline) && thick > MIN_THICKNESS)
        outline = outlineOf(run, thick /= 2);
    body.addPolygon(outline, {Materials::GROUND, Filters::GROUND});
}

} // namespace

physics::BodyPtr createGroundBody(Vec2 position, std::span<const Vec2> vertices, double thick,
                                  std::optional<double> direction) {
    if (!std::ranges::all_of(vertices, &Vec2::isFinite) || !std::isfinite(thick + direction.value_or(0)))
        throw Error("a ground line's numbers must be finite");
    Polygon line(vertices.begin(), vertices.end());
    line.erase(std::unique(line.begin(), line.end()), line.end());

    const auto headingInto = [&](std::size_t i) { return i > 0 ? (line[i] - line[i - 1]).normalized() : Vec2{}; };
    const auto headingFrom = [&](std::size_t i) { return i + 1 < line.size() ? headingInto(i + 1) : Vec2{}; };
    // Two runs share the bisector of the corner between them, so the solid has neither a gap nor an overlap there.
    const auto inwardAt = [&](std::size_t i) {
        return direction ? Vec2::polar(*direction) : (headingInto(i) + headingFrom(i)).normalized().perpendicular();
    };

    physics::BodyPtr body = physics::Body::create(physics::BodyType::Static, position);
    std::size_t start = 0;
    for (std::size_t end = 1; end < line.size(); ++end) {
        if (end + 1 == line.size() || cross(headingInto(end), headingFrom(end)) < 0) {
            addRun(*body, {PolygonView(line).subspan(start, end - start + 1), inwardAt(start), inwardAt(end)}, thick);
            start = end;
        }
    }
    if (body->shapes().empty())
        return nullptr;
    body->addTags(CbTypes::GROUND);
    body->userData.get<SurfaceData>().isGround = true;
    body->align();
    return body;
}

} // namespace vrombo::PhysicUtil
