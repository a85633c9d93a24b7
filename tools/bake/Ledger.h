#pragma once

#include "bake/Job.h"

namespace vrombo::bake {

/// What the last bake of a stage did.
struct Ledger {
    struct Entry {
        /// The stage's code stamp when the job last succeeded; empty after a failure.
        std::string codeStamp;
        Footprint footprint;
    };

    /// A missing or damaged file gives an empty ledger, and so a full bake.
    static Ledger load(const Path& file);
    void save(const Path& file) const;

    std::set<Path> outputs() const;

    std::map<std::string, Entry> jobs;
};

} // namespace vrombo::bake
