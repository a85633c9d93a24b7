#include "engine/render/StrokeMesher.h"

#include "base/Math.h"

#include <optional>

namespace vrombo {
namespace {

constexpr double GENTLE_TURN = toRadians(28);
constexpr double MAX_MITRED_TURN = toRadians(125); // see MAX_MITRE
constexpr double ROUNDING_STEP = toRadians(15);
/// Ends that are this close are one point.
constexpr double CLOSING_GAP = 6; // px

/// One end of a cut across the band.
struct Side {
    Vec2 reach;       ///< from the path, in half thicknesses
    double along = 0; ///< how far ahead of the cut's middle it lies on the texture, in half thicknesses
};

struct Cut {
    Vec2 center;
    double travelled = 0;
    Side left;
    Side right;
    Vec2 fade; ///< set on the transparent cut that lies one pixel beyond an end
};

Vec2 leftOf(Vec2 direction) {
    return -direction.perpendicular();
}

/// Walks a path and stretches the band from each cut to the next.
class Band {
public:
    Band(Mesh& mesh, double thickness, double period) : mesh_(mesh), half_(thickness / 2), period_(period) {}

    void addOpen(std::span<const Vec2> path) {
        const Vec2 start = (path[1] - path[0]).normalized();
        addSquare(path.front(), start, -start);
        addSquare(path.front(), start);
        for (std::size_t i = 1; i < path.size(); ++i) {
            travelled_ += distance(path[i - 1], path[i]);
            if (i + 1 < path.size())
                addJoint(path[i - 1], path[i], path[i + 1]);
        }
        const Vec2 end = (path.back() - path[path.size() - 2]).normalized();
        addSquare(path.back(), end);
        addSquare(path.back(), end, end);
    }

    void addLoop(std::span<const Vec2> ring) {
        const std::size_t count = ring.size();
        drawing_ = false; // the first joint is drawn last; for now it only gives the cut to start from
        addJoint(ring.back(), ring[0], ring[1]);
        drawing_ = true;
        for (std::size_t i = 1; i <= count; ++i) {
            travelled_ += distance(ring[i - 1], ring[i % count]);
            addJoint(ring[i - 1], ring[i % count], ring[(i + 1) % count]);
        }
    }

private:
    void addSquare(Vec2 at, Vec2 direction, Vec2 fade = {}) {
        add({at, travelled_, {leftOf(direction)}, {-leftOf(direction)}, fade});
    }

    void addJoint(Vec2 before, Vec2 at, Vec2 after) {
        const Vec2 in = (at - before).normalized();
        const Vec2 out = (after - at).normalized();
        const double turn = std::atan2(cross(in, out), dot(in, out));
        const double slant = std::tan(turn / 2);
        const Vec2 mitre = leftOf(in) + in * slant;
        if (std::abs(turn) <= GENTLE_TURN) {
            add({at, travelled_, {mitre}, {-mitre}});
            return;
        }

        const bool mitreFits = std::abs(slant) * half_ <= std::min(distance(before, at), distance(at, after));
        if (mitreFits && std::abs(turn) <= MAX_MITRED_TURN) {
            add({at, travelled_, {mitre, slant}, {-mitre, -slant}});
            add({at, travelled_, {mitre, -slant}, {-mitre, slant}});
            return;
        }

        const double outer = turn > 0 ? 1 : -1; // 1: the left side is the outer one
        const auto addCut = [&](Vec2 outward, Side inner) {
            add(turn > 0 ? Cut{at, travelled_, {outward}, inner} : Cut{at, travelled_, inner, {outward}});
        };
        const Vec2 first = leftOf(in) * outer;
        const Vec2 last = leftOf(out) * outer;
        addCut(first, mitreFits ? Side{-mitre * outer, -std::abs(slant)} : Side{-first});
        addCut(first, {});
        const int steps = static_cast<int>(std::ceil(std::abs(turn) / ROUNDING_STEP));
        for (int step = 1; step <= steps; ++step) {
            travelled_ += std::abs(turn) / steps * half_ / 2;
            addCut(first.rotated(turn * step / steps), {});
        }
        addCut(last, mitreFits ? Side{-mitre * outer, std::abs(slant)} : Side{-last});
    }

    /// From left to right: fringe, edge, middle, edge, fringe.
    std::array<MeshVertex, 5> vertices(const Cut& cut) const {
        const bool solid = cut.fade == Vec2{};
        const auto on = [&](Side side, double v, double feather) {
            return MeshVertex{cut.center + side.reach * half_, side.reach * feather + cut.fade,
                              Vec2{(cut.travelled + side.along * half_) / period_, v}, solid && feather <= 0};
        };
        return {on(cut.left, 0, 0.5), on(cut.left, 0, -0.5), on({}, 0.5, 0), on(cut.right, 1, -0.5),
                on(cut.right, 1, 0.5)};
    }

    void add(const Cut& cut) {
        const auto next = vertices(cut);
        if (last_ && drawing_)
            for (std::size_t i = 1; i < next.size(); ++i)
                mesh_.add({(*last_)[i - 1], next[i - 1], next[i], (*last_)[i]});
        last_ = next;
    }

    Mesh& mesh_;
    double half_;
    double period_;
    double travelled_ = 0;
    std::optional<std::array<MeshVertex, 5>> last_;
    bool drawing_ = true;
};

} // namespace

void addStroke(Mesh& mesh, std::span<const Vec2> path, double thickness, double period) {
    if (path.size() < 2)
        return;
    Band band(mesh, thickness, period);
    const auto ring = path.first(path.size() - 1);
    if (ring.size() >= 3 && ring.back() != ring.front() &&
        distance(path.front(), path.back()) <= std::min(CLOSING_GAP, thickness))
        band.addLoop(ring);
    else
        band.addOpen(path);
}

} // namespace vrombo
