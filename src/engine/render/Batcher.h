#pragma once

#include "engine/render/DrawList.h"

namespace vrombo {

/// Sorts the quadrilaterals of a frame into few draw calls. One may be drawn ahead of its turn, together with others of
/// its material, as long as it overtakes nothing that it overlaps: the picture stays the same.
class Batcher {
public:
    Batcher();

    void clear();
    /// `bounds` is the box around `quad`.
    void add(const Material& material, const VertexQuad& quad, const Rect& bounds);
    /// The next quadrilateral starts a run of its own even if it is of the same material, so that the bounds of one
    /// shape do not grow over the shapes that happen to follow it in that material.
    void split() { split_ = true; }
    /// Whether the last quadrilateral was of this material.
    bool endsWith(const Material& material) const { return !runs_.empty() && runs_.back().material == material; }

    /// All that was added since `clear`.
    const DrawList& sort();

private:
    /// Quadrilaterals of one material that came one after the other, and from one shape if it asked for that.
    struct Run {
        Material material;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        Rect bounds;
        std::size_t batch = 0;
    };

    std::size_t batchFor(const Run& run, std::span<const Run> earlier);

    std::vector<VertexQuad> quads_;
    std::vector<Run> runs_;
    DrawList list_;
    bool split_ = false;
};

} // namespace vrombo
