#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

namespace vrombo {

/// A vector drawing: fills and strokes in the order they were given, with any children on top. It is cut into
/// triangles when first drawn, and only the stretch in view is sent, so a shape may be as long as a level. Clearing and
/// drawing again on every frame reuses the memory.
///
/// Textures repeat, so they must be whole pictures and not atlas frames. With a null texture, or too few points,
/// nothing is drawn.
class Shape : public Sprite {
public:
    Shape();
    ~Shape() override;

    /// Fills an outline, which may be concave, run either way round and need not repeat its first point.
    void fill(std::span<const Vec2> outline, Color color, double opacity = 1);
    /// The same with a texture, one copy of which has its top-left corner at `origin`.
    void fill(std::span<const Vec2> outline, const TexturePtr& texture, Vec2 origin = {});
    /// Upright rectangles have crisp edges, so that they meet their neighbours without a seam.
    void fillRect(const Rect& rect, Color color, double opacity = 1);
    void fillRect(const Rect& rect, const TexturePtr& texture, Vec2 origin = {});

    /// A line centred on `path`, cut square at its ends. A path that ends where it began is joined there.
    void stroke(std::span<const Vec2> path, double thickness, Color color, double opacity = 1);
    /// A line as thick as the texture is high, which repeats along it. The texture's top edge lies on the left of the
    /// direction of travel: up, for a line drawn left to right.
    void stroke(std::span<const Vec2> path, const TexturePtr& texture);

    /// Removes the fills and strokes; children stay.
    void clear() { figureCount_ = 0; }

protected:
    void onDispose() override;
    void draw(Painter& painter) override;
    std::optional<Rect> measure(const Transform& space) const override;
    DisplayObject* pick(Vec2 point) override;

private:
    struct Figure;
    enum class Kind { Fill, CrispFill, Stroke };
    struct Paint;

    void addFigure(Kind kind, std::span<const Vec2> points, Paint paint);
    std::span<Figure> figures();
    std::span<const Figure> figures() const;

    std::vector<Figure> figures_; ///< those beyond `figureCount_` are kept for their memory
    std::size_t figureCount_ = 0;
};

} // namespace vrombo
