#pragma once

#include "engine/app/Device.h"
#include "support/Paths.h"

#include <functional>
#include <string_view>

namespace vrombo {

/// An installation of the game that a test may tamper with: the baked files, but a short flat sprint for every level,
/// and a save directory of its own.
class TestApp {
public:
    /// The sprint's ground lies at y = 0.
    static constexpr double START_X = 600;
    static constexpr double FINISH_X = 1800;

    TestApp();

    /// For a stage of the design width, on which no element is moved to an edge.
    DeviceOptions options(ServiceMode services = ServiceMode::None) const;

    /// A sprint with those target times; `records` is the JSON of further level objects, joined by commas.
    void writeLevel(int zoneId, int raceId, std::string_view prizes, std::string_view records = {}) const;

    // Paths are those within the application directory.
    void write(const std::filesystem::path& file, std::string_view text) const;
    void remove(const std::filesystem::path& file) const;
    /// Puts the shipped file back.
    void restore(const std::filesystem::path& file) const;

    /// The events sent so far under `ServiceMode::Local`, each as "category/action/label".
    std::vector<std::string> analytics() const;

private:
    TempDir root_;
};

/// Runs `launch` in a process of its own, since a process can hold only one game, and tells whether it returned true.
bool succeedsInOwnProcess(const std::function<bool()>& launch);

} // namespace vrombo
