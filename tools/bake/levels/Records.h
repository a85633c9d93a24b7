#pragma once

#include "base/Value.h"
#include "base/Vec2.h"

#include <span>

namespace vrombo::bake {

/// The order in which a level's records are built and drawn. Hinges and movers come before the water and the
/// ground, and so find only the bodies that they are meant for.
enum class Tier { Scenery, Main, Water, Ground, Front };

/// Collects object records and turns the script's upward y into the game's downward one.
class Records {
public:
    /// `at` and `vertices` are places in the level, not offsets.
    void add(Tier tier, std::string className, Vec2 at, Value::Object params, std::span<const Vec2> vertices = {});

    /// The `layers` of a level record.
    Value layers() const;

private:
    std::map<Tier, Value::Array> tiers_;
};

/// Rounded to what a level needs, so that a baked level does not depend on the last bits of a sine.
Value levelNumber(double number);

} // namespace vrombo::bake
