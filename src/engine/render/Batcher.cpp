/*
 * Groups the quads of a frame by material while overlapping ones keep their order. `add` gathers
 * consecutive quads of one material into runs with a common bounding box; `sort` gives each run a
 * batch and then copies the quads out batch by batch. The list it returns is the batcher's own,
 * refilled by the next `sort`.
 */
#include "engine/render/Batcher.h"

#include <algorithm>

namespace vrombo {
namespace {

/// More than the busiest screen needs, so that nothing grows in play.
constexpr std::size_t RESERVED_QUADS = 8192;
constexpr std::size_t RESERVED_RUNS = 512;

} // namespace

Batcher::Batcher() {
    quads_.reserve(RESERVED_QUADS);
    runs_.reserve(RESERVED_RUNS);
    list_.quads.reserve(RESERVED_QUADS);
    list_.batches.reserve(RESERVED_RUNS);
}

void Batcher::clear() {
    quads_.clear();
    runs_.clear();
    split_ = false;
}

void Batcher::add(const Material& material, const VertexQuad& quad, const Rect& bounds) {
    if (split_ || !endsWith(material))
        runs_.push_back({.material = material, .firstQuad = quads_.size()});
    split_ = false;
    Run& run = runs_.back();
    ++run.quadCount;
    run.bounds = run.bounds.united(bounds);
    quads_.push_back(quad);
}

const DrawList& Batcher::sort() {
    list_.batches.clear();
    for (std::size_t i = 0; i < runs_.size(); ++i)
        runs_[i].batch = batchFor(runs_[i], std::span(runs_).first(i));

    list_.quads.clear();
    for (std::size_t index = 0; index < list_.batches.size(); ++index) {
        Batch& batch = list_.batches[index];
        batch.firstQuad = list_.quads.size();
        // Within a batch the runs stay in the order they were added, so that overlapping quads of
        // one material do too.
        for (const Run& run : runs_) {
            if (run.batch != index)
                continue;
            const auto quads = std::span(quads_).subspan(run.firstQuad, run.quadCount);
            list_.quads.insert(list_.quads.end(), quads.begin(), quads.end());
        }
        batch.quadCount = list_.quads.size() - batch.firstQuad;
    }
    return list_;
}

/// The first batch of the run's material that does not come before anything under the run, or else a new one.
std::size_t Batcher::batchFor(const Run& run, std::span<const Run> earlier) {
    // Runs of materials A, B, A take batches 0 and 1, then 0 again if the third is clear of B. If
    // it overlaps B, the search starts at 1, finds no A and opens batch 2.
    std::size_t index = 0;
    for (const Run& other : earlier)
        if (other.batch > index && other.bounds.intersects(run.bounds))
            index = other.batch;
    while (index < list_.batches.size() && list_.batches[index].material != run.material)
        ++index;
    if (index == list_.batches.size())
        list_.batches.push_back({.material = run.material});
    return index;
}

} // namespace vrombo
