/*
 * Appends quadrilaterals in runs of up to 32, growing the bounds of the run and of the whole mesh
 * as it goes.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace vrombo {
namespace {

constexpr std::size_t QUADS_PER_CHUNK = 32;

} // namespace

void Mesh::add(const MeshQuad& quad) {
    // Comes before the quad is stored, so that `first` is the index it is about to get: the 33rd
    // quad opens a chunk at 32.
    if (chunks_.empty() || chunks_.back().count == QUADS_PER_CHUNK)
        chunks_.push_back({.first = quads_.size()});
    std::array<Vec2, 4> corners;
    std::ranges::transform(quad, corners.begin(), [](const MeshVertex& vertex) { return vertex.position.unpacked(); });
    Chunk& chunk = chunks_.back();
    chunk.bounds = chunk.bounds.united(Rect::around(corners).inflated(1)); // a fringe has no area of its own
    ++chunk.count;
    quads_.push_back(quad);
    bounds_ = bounds_.united(chunk.bounds);
    hasFringe_ = hasFringe_ || !std::ranges::all_of(quad, &MeshVertex::solid);
}

void Mesh::clear() {
    quads_.clear();
    chunks_.clear();
    bounds_ = {};
    hasFringe_ = false;
}

} // namespace vrombo
