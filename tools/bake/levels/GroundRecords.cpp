#include "bake/levels/GroundRecords.h"

#include <algorithm>

namespace vrombo::bake {
namespace {

constexpr double MIN_THICKNESS = 300; // px of solid under the surface
constexpr double FILL_WIDTH = 1024;   // px: the fill comes in slices, so that only those in view are drawn
constexpr double FILL_OVERLAP = 4;    // px
constexpr double FILL_REACH = 480;    // px that the game fills below a slice's lowest point
constexpr double WIDEST_VIEW = 2400;  // px

constexpr double CAMERA_STEP = 20;       // px
constexpr double CAMERA_MARGIN = 150;    // px of ground shown under the route: room for the touch controls
constexpr double CAMERA_MIN_MARGIN = 70; // px
constexpr double LOOK_BEHIND = 120;      // px
constexpr double LOOK_AHEAD = 480;       // px: the view drops before the ground does
constexpr int CAMERA_SMOOTHING = 13;     // steps to either side

void addPath(Records& records, std::span<const Vec2> points, Value::Object params) {
    records.add(Tier::Ground, "GroundPather", points.front(), std::move(params), points);
}

/// One body for each stretch between two walls, thick enough to be those walls too.
void addSolids(const Ground& ground, Records& records) {
    std::vector<Vec2> stretch;
    const auto close = [&] {
        if (stretch.size() >= 2) {
            double wall = 0;
            for (const Vec2 end : {stretch.front(), stretch.back()})
                wall = std::max(wall, end.y - ground.lowest(end.x - 1, end.x + 1));
            addPath(records, stretch,
                    {{"physic", true},
                     {"directed", true},
                     {"direction", 90},
                     {"thick", levelNumber(wall + MIN_THICKNESS)}});
        }
        stretch.clear();
    };
    for (const GroundPoint& point : ground.points()) {
        if (!stretch.empty() && point.at.x == stretch.back().x)
            close();
        stretch.push_back(point.at);
    }
    close();
}

void addFill(const Ground& ground, const Ground& camera, Records& records) {
    for (double left = ground.left(); left < ground.right(); left += FILL_WIDTH) {
        const double right = left + FILL_WIDTH + FILL_OVERLAP;
        std::vector<Vec2> slice = ground.between(left, right);
        // High ground may be seen from far below. A first point down there makes the fill reach that deep.
        const double seen = std::min(camera.lowest(left - WIDEST_VIEW, right + WIDEST_VIEW),
                                     ground.lowest(left - WIDEST_VIEW, right + WIDEST_VIEW) - CAMERA_MARGIN);
        const double needed = seen - CAMERA_MARGIN + FILL_REACH;
        if (needed < ground.lowest(left, right))
            slice.insert(slice.begin(), {left, needed});
        addPath(records, slice, {{"shape", true}});
    }
}

void addTopLines(const Ground& ground, Records& records) {
    const std::span<const GroundPoint> points = ground.points();
    std::vector<Vec2> line{points.front().at};
    for (std::size_t i = 1; i < points.size(); ++i) {
        line.push_back(points[i].at);
        if (i + 1 == points.size() || points[i + 1].surface != points[i].surface) {
            addPath(records, line, {{"line", true}, {"lineId", points[i].surface}});
            line = {points[i].at};
        }
    }
}

/// The bottom edge of the view: under the lowest of the route nearby, and smooth, since the camera follows it exactly.
Ground cameraPath(const Ground& route) {
    Ground path;
    for (double x = route.left(); x < route.right(); x += CAMERA_STEP) {
        double sum = 0;
        double weights = 0;
        for (int i = -CAMERA_SMOOTHING; i <= CAMERA_SMOOTHING; ++i) {
            const double weight = CAMERA_SMOOTHING + 1 - std::abs(i);
            const double near = x + i * CAMERA_STEP;
            sum += weight * route.lowest(near - LOOK_BEHIND, near + LOOK_AHEAD);
            weights += weight;
        }
        path.extend({x, std::min(sum / weights - CAMERA_MARGIN, route.heightAt(x) - CAMERA_MIN_MARGIN)});
    }
    return path;
}

} // namespace

void addGroundRecords(const Pen& pen, Records& records) {
    const Ground camera = cameraPath(pen.route());
    addSolids(pen.ground(), records);
    addFill(pen.ground(), camera, records);
    addTopLines(pen.ground(), records);
    addPath(records, camera.between(camera.left(), camera.right()), {{"camera", true}});
}

} // namespace vrombo::bake
