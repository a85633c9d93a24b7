#pragma once

#include "base/Transform.h"
#include "engine/render/Batcher.h"
#include "engine/render/BlendMode.h"
#include "engine/render/FillMesher.h"

namespace vrombo {

class Texture;

/// Gathers a frame into a draw list, leaving out what lies outside the view. It knows nothing of the GPU, and once
/// warm it allocates nothing.
class Painter {
public:
    /// What a display object inherits from its ancestors.
    struct State {
        Transform transform; ///< to pixels of the target
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
    };

    /// Changes the state for as long as it lives.
    class Nested {
    public:
        Nested(Painter& painter, const Transform& transform, double alpha = 1, BlendMode blendMode = BlendMode::Auto)
            : painter_(painter), outer_(painter.state_) {
            painter.state_ = {outer_.transform * transform, outer_.alpha * std::min(alpha, 1.0),
                              blendMode == BlendMode::Auto ? outer_.blendMode : blendMode};
        }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;
        ~Nested() { painter_.state_ = outer_; }

    private:
        Painter& painter_;
        State outer_;
    };

    /// Starts a new frame that covers `viewport` of the target.
    void begin(const Rect& viewport);
    /// From now on the viewport shows a stage of this logical size.
    void showStage(Vec2 size);

    const State& state() const { return state_; }
    /// Pixels of the target per logical pixel of the stage.
    double pixelScale() const { return pixelScale_; }
    /// Whether any of this rectangle of the present space may be in view.
    bool sees(const Rect& area) const;
    /// Takes the present space to one whose unit is a pixel of the target at the stage's own scale. If the present
    /// space is neither turned nor scaled, its whole coordinates fall exactly on pixels, so that text stays sharp.
    Transform toPixelGrid() const;

    void drawRect(const Rect& rect, Color color);
    void drawTexture(const Texture& texture, Pixel tint = WHITE);
    /// The part `uv` of a surface, stretched over `rect`.
    void drawSurface(Surface& surface, const Rect& uv, const Rect& rect, Pixel tint);
    /// `texture` may be null for plain colour.
    void drawMesh(const Mesh& mesh, const Texture* texture, Wrap wrap, Pixel tint);
    /// One quadrilateral whose positions are in the present space.
    void drawQuad(Surface& surface, VertexQuad quad);

    /// Ends the frame. The list is good until the next one ends.
    const DrawList& end() { return batcher_.sort(); }

    /// One mesher serves every shape, so that they share its working memory.
    FillMesher& fillMesher() { return fillMesher_; }

    static constexpr Pixel WHITE{255, 255, 255, 255};

private:
    void drawBox(Surface* surface, const Rect& uv, const Rect& rect, Pixel tint, double texelsPerUnit);
    void addFringe(const VertexQuad& box);
    Pixel shade(Pixel tint) const;
    void use(Surface* surface, Wrap wrap, double texelsPerUnit);
    void dropTintIfWorthIt(const Rect& rect, Pixel color);
    void add(const VertexQuad& quad);

    Batcher batcher_;
    FillMesher fillMesher_;
    State state_;
    Rect viewport_;
    double pixelScale_ = 1;
    Material material_;
};

} // namespace vrombo
