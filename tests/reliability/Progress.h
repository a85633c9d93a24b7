#pragma once

#include "base/Value.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vrombo {

/// All that a player has earned, as figures that may only grow.
class Progress {
public:
    /// What the running game holds.
    static Progress inMemory();
    /// What a launch would find.
    static Progress onDisk(const std::filesystem::path& saveDir);

    /// The keys of `earlier` that are gone or have got worse.
    std::vector<std::string> lostSince(const Progress& earlier) const;
    bool hasResult(int campaignLevel) const;

    bool operator==(const Progress&) const = default;

private:
    Progress(const Value& raceStore, const Value& shopStore);

    std::map<std::string, double> figures_;
};

} // namespace vrombo
