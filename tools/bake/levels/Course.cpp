#include "bake/levels/Course.h"

#include "bake/levels/GroundRecords.h"
#include "base/Error.h"
#include "base/Rect.h"

namespace vrombo::bake {
namespace {

// Both ends of the world are cliffs that no bike gets over. The first stands well to the right of x = 0, where the
// background begins.
constexpr double END_CLIFF_HEIGHT = 3000; // px
constexpr double END_CLIFF_WIDTH = 1500;  // px
constexpr double RUN_UP = 1100;           // px from the first cliff to the start
constexpr double RUN_OUT = 2200;          // px from the end of the script to the last cliff
constexpr double START_HEIGHT = 44;       // px from the ground to the frame

constexpr double ALWAYS_TRIGGER_WIDTH = 200;   // px
constexpr double ALWAYS_TRIGGER_HEIGHT = 4000; // px
constexpr double CLEARING = 25;                // px without scenery around a thing
constexpr double CLEARING_HEIGHT = 160;        // px: what hangs higher is not in the scenery's way

} // namespace

Course::Course(Ground survey) : pen({0, END_CLIFF_HEIGHT}), survey_(std::move(survey)) {
    settings = {{"gravityY", 1400}, {"countdown", 0}};
    pen.line({END_CLIFF_WIDTH, 0});
    pen.line({0, -END_CLIFF_HEIGHT});
    pen.line({RUN_UP, 0});
    scenery.keepClear(0, END_CLIFF_WIDTH);
    startSection();
    add(Tier::Main, "PlayerWP", pen.position() + Vec2{0, START_HEIGHT}, {});
}

void Course::add(Tier tier, std::string className, Vec2 at, Value::Object params, std::span<const Vec2> vertices) {
    params.try_emplace("id", -1);
    params.try_emplace("safeId", static_cast<int>(sections_.size()) - 1);
    hasFinish_ = hasFinish_ || className == "FinishZone";

    const Rect bounds = vertices.empty() ? Rect{at.x, at.y} : Rect::around(vertices);
    const bool seen = className != "ToggleE" && className != "MoverPather" && className != "CameraZoneE";
    if (seen && bounds.y < ground().heightAt(bounds.center().x) + CLEARING_HEIGHT)
        scenery.keepClear(bounds.x - CLEARING, bounds.right() + CLEARING);
    records_.add(tier, std::move(className), at, std::move(params), vertices);
}

int Course::groupId(const std::string& name) {
    return name == "none" ? -1 : groupIds_.try_emplace(name, static_cast<int>(groupIds_.size()) + 1).first->second;
}

int Course::switchGroup(const std::string& name) {
    if (name != "none")
        switched_.insert(name);
    return groupId(name);
}

int Course::listenToGroup(const std::string& name) {
    if (name == "always")
        return sections_.back().alwaysGroup.emplace(groupId(fmt::format("always {}", sections_.size())));
    if (name != "none")
        listenedTo_.insert(name);
    return groupId(name);
}

int Course::startSection() {
    sections_.push_back({pen.position()});
    return static_cast<int>(sections_.size()) - 1;
}

void Course::hint(std::string kind, double from, double length, double value) {
    hints_.emplace_back(Value::Object{{"kind", std::move(kind)},
                                      {"from", levelNumber(from)},
                                      {"to", levelNumber(from + length)},
                                      {"value", levelNumber(value)}});
}

/// A section's group comes on where the section before it starts, and again at its own start, for a revive there.
void Course::addAlwaysTriggers() {
    for (int section = 0; section < std::ssize(sections_); ++section) {
        const std::optional<int> group = sections_[section].alwaysGroup;
        for (int from = std::max(0, section - 1); group && from <= section; ++from)
            records_.add(Tier::Ground, "ToggleE", sections_[from].start,
                         {{"id", *group},
                          {"safeId", from},
                          {"sndId", -1},
                          {"width", ALWAYS_TRIGGER_WIDTH},
                          {"height", ALWAYS_TRIGGER_HEIGHT}});
    }
}

void Course::checkComplete() const {
    for (const auto& [key, command] : {std::pair{"theme", "theme"}, {"prizes", "stars"}})
        if (!settings.contains(key))
            throw Error("the level has no `{}`", command);
    if (!hasFinish_)
        throw Error("the level has no `finish`");
    for (const std::string& name : switched_)
        if (!listenedTo_.contains(name))
            throw Error("the trigger \"{}\" switches nothing", name);
    for (const std::string& name : listenedTo_)
        if (!switched_.contains(name))
            throw Error("no trigger switches \"{}\"", name);
}

Value Course::complete() {
    checkComplete();
    pen.curve({RUN_OUT / 4, 0}, 0);
    pen.line({RUN_OUT * 3 / 4, 0});
    scenery.keepClear(pen.position().x, pen.position().x + END_CLIFF_WIDTH);
    pen.line({0, END_CLIFF_HEIGHT});
    pen.line({END_CLIFF_WIDTH, 0});

    addGroundRecords(pen, records_);
    addAlwaysTriggers();
    scenery.addRecords(pen.ground(), records_);
    return Value::Object{{"settings", settings}, {"layers", records_.layers()}, {"pilot", hints_}};
}

} // namespace vrombo::bake
