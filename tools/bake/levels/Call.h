#pragma once

#include "bake/Arguments.h"
#include "bake/Expression.h"
#include "bake/levels/Course.h"

#include <initializer_list>

namespace vrombo::bake {

/// The names that a stretch of script can see: the level's own, or those of one use of a piece.
struct Frame {
    Variables variables;
    int id = 0;                       ///< makes the group names that start with "_" this frame's own
    const Script* contents = nullptr; ///< the block that the piece was given
    Frame* caller = nullptr;

    /// A mark is the pair of variables `name.x` and `name.y`.
    void setMark(const std::string& name, Vec2 at);
    std::optional<Vec2> findMark(std::string_view name) const;
};

/// A statement being carried out: hands its arguments to the command.
class Call : public Arguments {
public:
    Call(const Statement& statement, Frame& frame, Course& course, Drawing block);

    Course& course;
    Frame& frame;

    /// Runs the indented lines.
    const Drawing& block();

    double number(std::string_view name, std::optional<double> fallback = {});
    std::string word(std::string_view name, std::optional<std::string> fallback = {});
    Vec2 point(std::string_view name, std::optional<Vec2> fallback = {});
    /// The position of the given word in `words`. The first of them is the default.
    int choice(std::string_view name, std::initializer_list<std::string_view> words);

    /// Every argument without a name that is still left.
    std::vector<Vec2> takePoints();

    double toNumber(std::string_view text) const;
    std::string toWord(std::string_view text) const;
    /// `dx,dy` from the pen, `dx` on the ground or `dx^dy` above it; `mark`; or `mark:` before any of the three.
    Vec2 toPoint(std::string_view text) const;

private:
    Drawing block_;
};

} // namespace vrombo::bake
