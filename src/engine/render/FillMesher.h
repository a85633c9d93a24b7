#pragma once

#include "base/Polygon.h"
#include "engine/render/Mesh.h"

namespace vrombo {

/// Turns outlines into meshes. An outline is cut along a grid and each cell into upright trapezoids: unlike ear
/// clipping, that leaves no sliver as long as the level, so every piece can be culled. Its working memory is reused.
class FillMesher {
public:
    /// Adds the inside of `outline`, by the even-odd rule. `tile` is where one copy of the texture lies.
    void addInside(Mesh& mesh, PolygonView outline, const Rect& tile);
    /// Adds the fringe that smooths the edge.
    static void addFringe(Mesh& mesh, PolygonView outline, const Rect& tile);

private:
    /// The heights of an edge at the two sides of an upright strip.
    struct Crossing {
        double left;
        double right;
    };

    void clip(PolygonView outline, double Vec2::*axis, double low, double high, Polygon& result);
    void addCell(Mesh& mesh, const Rect& tile);
    void findCrossings(double left, double right);

    Polygon halfClipped_;
    Polygon column_;
    Polygon cell_;
    std::vector<double> stops_;
    std::vector<Crossing> crossings_;
};

} // namespace vrombo
