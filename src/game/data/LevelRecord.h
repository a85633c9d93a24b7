#pragma once

#include "game/data/Params.h"

#include <string>
#include <vector>

namespace vrombo {

/// One thing in a level: `className` picks the kind of object and `params` describes it.
struct ObjectRecord {
    /// Empty when the file gives none.
    std::string className;
    Params params;

    bool operator==(const ObjectRecord&) const = default;
};

struct LevelSettings {
    static constexpr int THEME_COUNT = 6;

    double gravityY = 1400; // px/s^2
    int theme = 0;
    /// The target times in seconds, fastest first, as in "40,50,60"; may be empty.
    std::string prizes;

    bool operator==(const LevelSettings&) const = default;
};

/// The content of a level file.
struct LevelRecord {
    /// The level's number within its zone; stamped by the loader, not part of the file.
    int id = 0;
    LevelSettings settings;
    /// In build order. A layer that the file leaves null is empty.
    std::vector<std::vector<ObjectRecord>> layers;

    /// Throws when the settings or the layers have the wrong shape. Single records are not judged here: the builder
    /// skips those that it cannot use.
    static LevelRecord read(const Value& level);

    bool operator==(const LevelRecord&) const = default;
};

} // namespace vrombo
