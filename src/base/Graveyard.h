#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace vrombo {

/// Keeps dead objects in memory until `clear`, so that one may be disposed from inside its own callback.
class Graveyard {
public:
    Graveyard() = default;
    Graveyard(const Graveyard&) = delete;
    Graveyard& operator=(const Graveyard&) = delete;
    ~Graveyard() { clear(); }

    /// Takes a `unique_ptr` as well.
    void bury(std::shared_ptr<void> dead) { dead_.push_back(std::move(dead)); }

    /// Frees in the order of burial, including whatever the destructors bury in turn.
    void clear() {
        while (!dead_.empty())
            for (auto& dead : std::exchange(dead_, {}))
                dead.reset();
    }

private:
    std::vector<std::shared_ptr<void>> dead_;
};

} // namespace vrombo
