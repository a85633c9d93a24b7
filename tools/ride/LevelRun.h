#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vrombo::ride {

struct LevelName {
    int zone = 0;
    int number = 0;

    /// "campaign:7" gives that level, "cyber:2-5" four, "cyber" the whole zone. Throws an Error for anything else.
    static std::vector<LevelName> parse(std::string_view text);
    std::string text(char separator = ':') const;
};

struct RunOptions {
    std::filesystem::path appDir;
    std::filesystem::path shots;
    std::optional<double> closeUp; // px
    int skin = 1;
    int players = 0; ///< for a playtest
    bool check = false;
    bool verbose = false;
    bool trace = false;
};

struct LevelResult {
    bool passed = false;
    bool throttleAlone = false; ///< known only after a check
    std::string report;         ///< whole lines
};

/// Rides the levels, each in a process of its own, and prints their reports in order.
std::vector<LevelResult> runLevels(const std::vector<LevelName>& levels, const RunOptions& options);

} // namespace vrombo::ride
