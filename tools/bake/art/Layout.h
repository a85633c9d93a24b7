#pragma once

#include "bake/Job.h"
#include "base/Bytes.h"
#include "base/Value.h"
#include "base/Vec2.h"

namespace vrombo::bake {

/// What the ".data" file of an atlas holds.
struct Layout {
    /// Adds the lines of a layout.txt: "name x y [w h] [turn degrees]" and "pivot name x y".
    void read(JobFiles& files, const Path& file);

    Bytes encode() const;

    std::map<std::string, Vec2> pivots;
    Value::Object entries;
};

} // namespace vrombo::bake
