#pragma once

#include "bake/Expression.h"
#include "bake/Job.h"
#include "base/Value.h"
#include "base/Vec2.h"

namespace vrombo::bake {

/// The one description of the bike and its rider, from which the physics, the pictures and the skeletons all come.
class Rig {
public:
    Rig(JobFiles& files, const Path& file);

    /// Sets "name.x" and "name.y" for each point, and for each limb those of its centre with "name.length" and
    /// "name.turn" (degrees; 0 when it hangs straight down from its first point).
    void define(Variables& variables) const;

    /// The table of "bike.geom".
    Value geometry() const;

private:
    struct Limb {
        Vec2 from;
        Vec2 to;
        double width = 0;

        Vec2 center() const { return lerp(from, to, 0.5); }
        double length() const { return distance(from, to); }
        double turn() const;
    };

    void readLine(const std::vector<std::string>& words);

    std::map<std::string, Vec2> points_;
    std::map<std::string, Limb> limbs_;
    std::vector<Vec2> outline_;
};

} // namespace vrombo::bake
