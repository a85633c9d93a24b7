#pragma once

#include "bake/Job.h"

namespace vrombo::bake {

struct BakeOptions {
    Path content;
    Path output; ///< gets "app/", "builtin/" and the ledgers
    unsigned threads = 1;
    /// Told of each job as it ends, one call at a time.
    std::function<void(std::string_view job, std::size_t done, std::size_t total)> progress = {};
};

struct BakeReport {
    std::size_t baked = 0;
    std::size_t upToDate = 0;
    std::set<std::string> errors;
};

/// Runs those jobs of `stages` whose inputs or code have changed or whose outputs are gone, and removes the outputs
/// that no job makes any more. A job that fails does not stop the others, and is tried again by the next bake.
BakeReport bakeStages(std::span<const Stage> stages, const BakeOptions& options);

} // namespace vrombo::bake
