#pragma once

#include "base/Rect.h"

#include <array>
#include <span>
#include <vector>

namespace vrombo {

/// A `Vec2` in half the memory, which is precise enough for drawing: a long level has a hundred thousand vertices.
struct PackedVec2 {
    float x = 0;
    float y = 0;

    PackedVec2() = default;
    PackedVec2(Vec2 value) : x(static_cast<float>(value.x)), y(static_cast<float>(value.y)) {}
    Vec2 unpacked() const { return {x, y}; }
};

/// Edges are smoothed by a fringe that fades out over one pixel of the target, whatever the zoom. So a vertex has,
/// beside its position, an offset that is counted in those pixels.
struct MeshVertex {
    PackedVec2 position;
    PackedVec2 feather;
    PackedVec2 uv;
    bool solid = true; ///< false on the transparent side of a fringe
};

using MeshQuad = std::array<MeshVertex, 4>;

/// Quadrilaterals in runs that each know their bounds, so that most of a long mesh is rejected unseen.
class Mesh {
public:
    struct Chunk {
        Rect bounds;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void add(const MeshQuad& quad);
    /// Keeps the memory.
    void clear();

    const Rect& bounds() const { return bounds_; }
    bool hasFringe() const { return hasFringe_; }
    std::span<const Chunk> chunks() const { return chunks_; }
    std::span<const MeshQuad> quads() const { return quads_; }
    std::span<const MeshQuad> quads(const Chunk& chunk) const { return quads().subspan(chunk.first, chunk.count); }

private:
    std::vector<MeshQuad> quads_;
    std::vector<Chunk> chunks_;
    Rect bounds_;
    bool hasFringe_ = false;
};

} // namespace vrombo
