/*
 * Reads a rig's text into named points, limbs and an outline, then hands the same figures out
 * twice: as variables for expressions and as a table of boxes and joints. A limb copies its two
 * end points when its line is read, so the points have to stand above it in the file. After the
 * constructor nothing changes, and both outputs can be asked for in any order.
 */
#include "bake/art/Rig.h"

#include "bake/SourceError.h"
#include "bake/SourceText.h"
#include "base/Math.h"

namespace vrombo::bake {
namespace {

/// A key of the geometry table and the name that the rig has for it.
using Naming = std::pair<const char*, const char*>;

constexpr Naming BOXES[] = {{"driver_head", "head"}, {"driver_corpse", "torso"}, {"driver_hip", "thigh"},
                            {"driver_shin", "shin"}, {"driver_arm", "arm"},      {"driver_forearm", "forearm"}};

// The two sides do not match word for word: "hip_joint" takes the point "knee", while the point
// "hip" goes to "corpse_joint".
constexpr Naming JOINTS[] = {{"head_joint", "neck"},  {"arm_joint", "shoulder"},     {"forearm_joint", "elbow"},
                             {"steer_joint", "hand"}, {"corpse_joint", "hip"},       {"hip_joint", "knee"},
                             {"shin_joint", "foot"},  {"suspend_back", "swingPivot"}};

template <typename T>
const T& named(const std::map<std::string, T>& things, const std::string& name) {
    const auto found = things.find(name);
    if (found == things.end()) {
        throw Error("the rig has no \"{}\"", name);
    }
    return found->second;
}

Value toValue(Vec2 point) {
    return Value::Object{{"x", point.x}, {"y", point.y}};
}

} // namespace

// In radians. The order of the differences makes straight down zero: from (0, 0) to (0, 10) is
// atan2(0, 10) = 0, and from (0, 0) to (-10, 0) is atan2(10, 0), a quarter turn.
double Rig::Limb::turn() const {
    return std::atan2(from.x - to.x, to.y - from.y);
}

Rig::Rig(JobFiles& files, const Path& file) {
    for (const SourceLine& line : splitLines(files.read(file))) {
        atLine(file, line.number, [&] { readLine(line.words); });
    }
}

void Rig::readLine(const std::vector<std::string>& words) {
    // Evaluated without variables, so a coordinate can be a sum but cannot refer to another point.
    const auto number = [&](std::size_t i) { return evaluateNumber(words[i], Variables()); };
    if (words[0] == "point" && words.size() == 4) {
        points_[words[1]] = {number(2), number(3)};
    } else if (words[0] == "limb" && words.size() == 5) {
        limbs_[words[1]] = {named(points_, words[2]), named(points_, words[3]), number(4)};
    } else if (words[0] == "outline" && words.size() == 3) {
        outline_.push_back({number(1), number(2)});
    } else {
        throw Error(R"(expected "point name x y", "limb name from to width" or "outline x y")");
    }
}

void Rig::define(Variables& variables) const {
    const auto definePoint = [&](const std::string& name, Vec2 point) {
        variables.set(name + ".x", point.x);
        variables.set(name + ".y", point.y);
    };
    for (const auto& [name, point] : points_) {
        definePoint(name, point);
    }
    for (const auto& [name, limb] : limbs_) {
        definePoint(name, limb.center());
        variables.set(name + ".length", limb.length());
        variables.set(name + ".turn", toDegrees(limb.turn()));
    }
}

Value Rig::geometry() const {
    Value::Array outline;
    for (const Vec2 point : outline_) {
        outline.push_back(toValue(point));
    }
    Value table;
    table.set("points", std::move(outline));
    // A rig that lacks one of these names still loads and still serves `define`; the error comes
    // only here.
    for (const auto& [key, name] : BOXES) {
        const Limb& limb = named(limbs_, name);
        Value box = toValue(limb.center());
        // The table keeps radians, whereas `define` gives degrees.
        box.set("r", limb.turn());
        box.set("w", limb.width);
        box.set("h", limb.length());
        table.set(key, std::move(box));
    }
    for (const auto& [key, name] : JOINTS) {
        table.set(key, toValue(named(points_, name)));
    }
    table.set("suspend_back_w", named(limbs_, "swingArm").length());
    table.set("suspend_front", true);
    return table;
}

} // namespace vrombo::bake
