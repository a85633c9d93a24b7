#pragma once

#include <filesystem>
#include <vector>

namespace vrombo {

struct ShippedLevel {
    int zoneId = 0;
    int raceId = 0;
    int theme = 0;
    std::filesystem::path file; ///< within the application directory
};

/// The levels of the baked application directory: the campaign, then the cyber zone.
const std::vector<ShippedLevel>& shippedLevels();

} // namespace vrombo
