#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <vector>

namespace vrombo {

class Surface;

struct Vertex {
    float x; ///< in pixels of the target
    float y;
    float u;
    float v;
    Pixel color;
};

/// Everything is drawn as quadrilaterals, their corners given in order round the outline.
using VertexQuad = std::array<Vertex, 4>;

enum class Wrap { Clamp, RepeatAlongX, Repeat };

/// All that cannot change within one draw call.
struct Material {
    Surface* surface = nullptr; ///< null for plain colour
    Wrap wrap = Wrap::Clamp;
    bool blended = true;
    /// Drawn so small that it would shimmer, so from the surface's half-size copy.
    bool halfSize = false;
    /// Whether the vertex colours count. Without them a software renderer copies upright rectangles several times as
    /// fast, which makes a large picture worth a draw call of its own.
    bool tinted = true;

    bool operator==(const Material&) const = default;
};

/// One draw call.
struct Batch {
    Material material;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

/// A frame, ready for the GPU.
struct DrawList {
    std::vector<VertexQuad> quads;
    std::vector<Batch> batches;
};

} // namespace vrombo
