#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace vrombo {

/// A cut across a ribbon.
struct RibbonSegment {
    Vec2 center;
    double halfThickness = 0;
    double angle = 0; ///< radians: the direction of travel, which the cut lies across
};

/// A textured strip that trails behind a moving head. The texture is stretched once along it, its left edge at the
/// head. It has no extent and takes no touches.
class RibbonTrail : public DisplayObject {
public:
    /// Throws without a texture or with fewer than two segments.
    RibbonTrail(TexturePtr texture, int segments);

    /// The share of the way to the segment ahead that each segment covers in a sixtieth of a second.
    double movingRatio = 0.5;
    /// Each segment's opacity over that of the one ahead.
    double alphaRatio = 0.95;

    /// Where the head goes at the next advance.
    void follow(const RibbonSegment& head);
    /// Collapses the whole trail onto `head`.
    void resetTo(const RibbonSegment& head);
    void advanceTime(double seconds);

    std::size_t numSegments() const { return cuts_.size(); }
    Vec2 segmentCenter(std::size_t index) const;

protected:
    void onDispose() override { texture_.reset(); }
    void draw(Painter& painter) override;
    std::optional<Rect> measure(const Transform&) const override { return std::nullopt; }

private:
    struct Cut {
        Vec2 left;
        Vec2 right;
    };

    TexturePtr texture_;
    Cut head_;
    std::vector<Cut> cuts_;
};

} // namespace vrombo
