/*
 * Collects fills and strokes as figures, each holding its points, its paint and meshes that are
 * built later. The public calls all go through addFigure(), which checks the points and marks the
 * figure stale; draw() turns stale figures into meshes and sends those in view, then draws the
 * children. Only the first `figureCount_` entries of `figures_` are live, so code that walks the
 * drawing must use figures().
 */
#include "engine/display/Shape.h"

#include "engine/render/Painter.h"
#include "engine/render/StrokeMesher.h"

namespace vrombo {
namespace {

std::array<Vec2, 4> corners(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}}};
}

// Projects the point onto each segment and clamps the result to the segment's ends. From (0, 0) to
// (10, 0), the point (12, 0) gives t = 1.2, clamped to 1, and so a distance of 2. Two equal points
// in a row would divide by zero here; addFigure() drops such repeats.
bool isNearPath(std::span<const Vec2> path, Vec2 point, double reach) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 along = path[i] - path[i - 1];
        const double t = std::clamp(dot(point - path[i - 1], along) / along.lengthSquared(), 0.0, 1.0);
        if (distance(point, path[i - 1] + along * t) <= reach)
            return true;
    }
    return false;
}

} // namespace

struct Shape::Paint {
    Pixel color = Painter::WHITE;
    TexturePtr texture;
    Vec2 origin;          ///< of a fill's texture
    double thickness = 0; ///< of a stroke
};

struct Shape::Figure {
    Kind kind = Kind::Fill;
    Paint paint;
    Polygon points;
    Rect extent; ///< around the points
    Mesh body;
    Mesh fringe; ///< of a fill; a stroke has it woven into its body
    bool stale = true;

    void build(FillMesher& mesher) {
        // Without a texture a tile of 1 x 1 stands in, so that the meshers get a size that is not
        // zero.
        const Vec2 size = paint.texture ? paint.texture->size() : Vec2{1, 1};
        const Rect tile{paint.origin.x, paint.origin.y, size.x, size.y};
        body.clear();
        fringe.clear();
        if (kind == Kind::Stroke)
            addStroke(body, points, paint.thickness, tile.width);
        else
            mesher.addInside(body, points, tile);
        // A crisp fill gets no fringe, and its fringe mesh stays empty.
        if (kind == Kind::Fill)
            FillMesher::addFringe(fringe, points, tile);
        stale = false;
    }

    /// A texture that need not repeat downward is clamped, or its top row would bleed into its bottom edge.
    Wrap wrap() const {
        // With a texture 64 high and its origin at y = 0, a rectangle from 0 to 64 fits in one row
        // and is clamped downward, while one from 0 to 65 has to repeat. The small allowance keeps
        // rounding in the sum from counting as a second row.
        const bool oneRow = kind == Kind::CrispFill && paint.texture && extent.y >= paint.origin.y &&
                            extent.bottom() <= paint.origin.y + paint.texture->height() + 1e-6;
        return kind == Kind::Stroke || oneRow ? Wrap::RepeatAlongX : Wrap::Repeat;
    }

    bool covers(Vec2 point) const {
        // Half the thickness lies on each side of the path. Mitres are not considered, and the
        // reach is round at the path's ends.
        return kind == Kind::Stroke ? isNearPath(points, point, paint.thickness / 2) : containsPoint(points, point);
    }
};

// Defined here, where Figure is complete, because the vector of figures needs the whole type to
// destroy its elements.
Shape::Shape() = default;
Shape::~Shape() = default;

void Shape::fill(std::span<const Vec2> outline, Color color, double opacity) {
    addFigure(Kind::Fill, outline, {.color = Pixel::of(color, opacity)});
}

void Shape::fill(std::span<const Vec2> outline, const TexturePtr& texture, Vec2 origin) {
    if (texture)
        addFigure(Kind::Fill, outline, {.texture = texture, .origin = origin});
}

void Shape::fillRect(const Rect& rect, Color color, double opacity) {
    addFigure(Kind::CrispFill, corners(rect), {.color = Pixel::of(color, opacity)});
}

void Shape::fillRect(const Rect& rect, const TexturePtr& texture, Vec2 origin) {
    if (texture)
        addFigure(Kind::CrispFill, corners(rect), {.texture = texture, .origin = origin});
}

void Shape::stroke(std::span<const Vec2> path, double thickness, Color color, double opacity) {
    addFigure(Kind::Stroke, path, {.color = Pixel::of(color, opacity), .thickness = thickness});
}

void Shape::stroke(std::span<const Vec2> path, const TexturePtr& texture) {
    if (texture)
        addFigure(Kind::Stroke, path, {.texture = texture, .thickness = texture->height()});
}

void Shape::addFigure(Kind kind, std::span<const Vec2> points, Paint paint) {
    // The count never exceeds the size, so one new slot is enough. An older slot is reused
    // together with the memory of its points.
    if (figureCount_ == figures_.size())
        figures_.emplace_back();
    Figure& figure = figures_[figureCount_];
    figure.points.clear();
    // Only neighbouring repeats are dropped, so a stroke that returns to its start keeps its
    // closing point. The points (0, 0), (0, 0), (5, 0) become two, which is enough for a stroke
    // but not for a fill.
    std::ranges::unique_copy(points, std::back_inserter(figure.points));
    // Leaving here does no harm to the drawing: the slot is not counted yet, and the next figure
    // overwrites it.
    if (figure.points.size() < (kind == Kind::Stroke ? 2 : 3) || !std::ranges::all_of(points, &Vec2::isFinite))
        return;
    figure.kind = kind;
    figure.paint = std::move(paint);
    figure.extent = Rect::around(points);
    figure.stale = true;
    ++figureCount_;
}

std::span<Shape::Figure> Shape::figures() {
    return std::span(figures_).first(figureCount_);
}

std::span<const Shape::Figure> Shape::figures() const {
    return std::span(figures_).first(figureCount_);
}

void Shape::onDispose() {
    // The count must fall to zero before the vector is emptied, or figures() would ask for more
    // elements than there are.
    clear();
    figures_.clear();
}

void Shape::draw(Painter& painter) {
    for (Figure& figure : figures()) {
        const Paint& paint = figure.paint;
        // A mitred corner can reach further than half the thickness, hence the wider margin for
        // strokes; fills have a thickness of 0 and are tested by their plain extent. A stale
        // figure out of view that still has an old body stays stale until it is seen.
        const bool seen = painter.sees(figure.extent.inflated(MAX_MITRE * paint.thickness / 2));
        // The first mesh is built on the first frame, seen or not, so that no later frame has to allocate it.
        if (figure.stale && (seen || figure.body.quads().empty()))
            figure.build(painter.fillMesher());
        if (seen)
            for (const Mesh* mesh : {&figure.body, &figure.fringe})
                painter.drawMesh(*mesh, paint.texture.get(), figure.wrap(), paint.color);
    }
    Sprite::draw(painter);
}

std::optional<Rect> Shape::measure(const Transform& space) const {
    std::optional<Rect> all = Sprite::measure(space);
    for (const Figure& figure : figures()) {
        // Fills are not enlarged, as their thickness is 0.
        const Rect box = space.apply(figure.extent.inflated(figure.paint.thickness / 2));
        all = all ? all->united(box) : box;
    }
    return all;
}

DisplayObject* Shape::pick(Vec2 point) {
    // Children lie on top of the drawing, so they are asked first. A hit on any figure counts as a
    // hit on the shape itself, whichever figure it was.
    if (DisplayObject* child = Sprite::pick(point))
        return child;
    return std::ranges::any_of(figures(), [&](const Figure& figure) { return figure.covers(point); }) ? this : nullptr;
}

} // namespace vrombo
