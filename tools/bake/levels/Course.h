#pragma once

#include "bake/levels/Pen.h"
#include "bake/levels/Records.h"
#include "bake/levels/Scenery.h"

#include <optional>
#include <set>

namespace vrombo::bake {

/// A level while its script is running.
class Course {
public:
    /// The body that a `move` would carry.
    struct Body {
        Vec2 centre; ///< of its mass
        Vec2 inside; ///< a point by which the game can find it
    };

    /// `survey` is the whole ground, known from an earlier run of the script, so that things can be stood on ground
    /// that is yet to be drawn. That earlier run has none.
    explicit Course(Ground survey = {});

    Pen pen;
    Scenery scenery;
    Value::Object settings;
    std::optional<Body> lastBody;

    const Ground& ground() const { return survey_.empty() ? pen.ground() : survey_; }
    bool surveyed() const { return !survey_.empty(); }
    Vec2 start() const { return sections_.front().start; }

    /// Adds a record to the group of the last checkpoint and to no activation group, unless `params` say otherwise.
    void add(Tier tier, std::string className, Vec2 at, Value::Object params, std::span<const Vec2> vertices = {});

    /// The id of a named activation group, for a trigger and for what it switches. "none" is no group, and "always"
    /// one that comes on before the rider can see it, also after a revive.
    int switchGroup(const std::string& name);
    int listenToGroup(const std::string& name);

    /// Starts the next checkpoint's section at the pen and returns its id.
    int startSection();

    /// Tells the test pilot something about the track from the pen on.
    void hint(std::string kind, double from, double length, double value);

    /// Closes the far end of the track and gives the level record. Throws an Error for what is missing.
    Value complete();

private:
    struct Section {
        Vec2 start;
        std::optional<int> alwaysGroup;
    };

    int groupId(const std::string& name);
    void addAlwaysTriggers();
    void checkComplete() const;

    Ground survey_;
    Records records_;
    Value::Array hints_;
    std::vector<Section> sections_;
    std::map<std::string, int> groupIds_;
    std::set<std::string> switched_;
    std::set<std::string> listenedTo_;
    bool hasFinish_ = false;
};

} // namespace vrombo::bake
