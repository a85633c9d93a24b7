#pragma once

#include "base/Signal.h"
#include "framework/utils/IDisposed.h"

#include <string>

namespace vrombo {

/// Brings the race sets up to date with the current level's theme and the player's bike. One is made for each race.
class RaceAssetsLoader final : public IDisposed {
public:
    /// What the race sets hold now; -1 for nothing.
    static inline int currentTheme = -1;
    static inline int currentBike = -1;

    /// The sets are loaded and their tables merged. Sent from inside `start` when there was nothing to load.
    Signal<> complete;
    /// Sent in place of `complete`, with the file and what is wrong with it, when a table that a race cannot do
    /// without is missing or broken. The next loader tries again.
    Signal<const std::string&> failed;

    /// Needs `RacesData::map()`, `CarsData::params` and the `Inventory`.
    void start();

    /// Removes every listener.
    void dispose() override;

private:
    void finish();
    void mergeBike() const;
    void mergeUniversal() const;
    void mergeTheme() const;

    static inline bool universalLoaded_ = false;

    int theme_ = -1;
    int bike_ = -1;
    Scope loading_;
};

} // namespace vrombo
