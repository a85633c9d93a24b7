/*
 * Turns the texts of a statement's arguments into numbers, words and points. Expressions see the
 * variables of the current frame, and points are measured from the course's pen and ground as they
 * stand at that moment, so a command that moves the pen before reading a point gets another
 * result. An argument that is absent takes the fallback, or is reported as missing if there is
 * none.
 */
#include "bake/levels/Call.h"

#include "base/Error.h"

#include <fmt/format.h>

#include <algorithm>

namespace vrombo::bake {

void Frame::setMark(const std::string& name, Vec2 at) {
    variables.set(name + ".x", at.x);
    variables.set(name + ".y", at.y);
}

std::optional<Vec2> Frame::findMark(std::string_view name) const {
    // An unknown name gives a null pointer, which std::get_if passes on, and a text gives null as
    // well; a mark needs two numbers.
    const auto* x = std::get_if<double>(variables.find(std::string(name) + ".x"));
    const auto* y = std::get_if<double>(variables.find(std::string(name) + ".y"));
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

Call::Call(const Statement& statement, Frame& inFrame, Course& onCourse, Drawing block)
    : Arguments(statement), course(onCourse), frame(inFrame), block_(std::move(block)) {}

const Drawing& Call::block() {
    takeBlock();
    return block_;
}

double Call::number(std::string_view name, std::optional<double> fallback) {
    if (const auto text = take(name))
        return toNumber(*text);
    if (!fallback)
        missing(name);
    return *fallback;
}

std::string Call::word(std::string_view name, std::optional<std::string> fallback) {
    if (const auto text = take(name))
        return toWord(*text);
    if (!fallback)
        missing(name);
    return *fallback;
}

Vec2 Call::point(std::string_view name, std::optional<Vec2> fallback) {
    if (const auto text = take(name))
        return toPoint(*text);
    if (!fallback)
        missing(name);
    return *fallback;
}

int Call::choice(std::string_view name, std::initializer_list<std::string_view> words) {
    // `words` must not be empty. Callers rely on its order: of "a" and "b", "b" gives 1, and no
    // argument gives 0.
    const std::string given = word(name, std::string(*words.begin()));
    const auto* found = std::ranges::find(words, given);
    if (found == words.end())
        throw Error("`{}` is one of {}, not \"{}\"", name, fmt::join(words, ", "), given);
    return static_cast<int>(found - words.begin());
}

std::vector<Vec2> Call::takePoints() {
    std::vector<Vec2> points;
    for (const std::string_view text : takeUnnamed())
        points.push_back(toPoint(text));
    return points;
}

double Call::toNumber(std::string_view text) const {
    return evaluateNumber(text, frame.variables);
}

std::string Call::toWord(std::string_view text) const {
    // The rest is one expression, and its result skips the rule for "_" below.
    if (text.starts_with('$'))
        return toText(evaluate(text.substr(1), frame.variables));
    const std::string word = expand(text, frame.variables);
    // In the frame with id 7, "_door" becomes "door/7", so two uses of a piece do not share a
    // group.
    return word.starts_with('_') ? fmt::format("{}/{}", word.substr(1), frame.id) : word;
}

Vec2 Call::toPoint(std::string_view text) const {
    // A mark's name goes first, before the text is tried as an expression.
    if (const auto mark = frame.findMark(text))
        return *mark;

    Vec2 origin = course.pen.position();
    if (const auto parts = splitOutsideBrackets(text, ':'); parts.size() == 2) {
        const auto mark = frame.findMark(parts[0]);
        if (!mark)
            throw Error("there is no mark \"{}\"", parts[0]);
        origin = *mark;
        text = parts[1];
    }
    if (const auto parts = splitOutsideBrackets(text, ','); parts.size() == 2)
        return origin + Vec2{toNumber(parts[0]), toNumber(parts[1])};

    // Here only the x of the origin counts; the height comes from the ground. With the pen at x =
    // 100 and the ground 30 high at 150, "50" gives (150, 30) and "50^20" gives (150, 50).
    const auto parts = splitOutsideBrackets(text, '^');
    const double x = origin.x + toNumber(parts.size() == 2 ? parts[0] : text);
    return {x, course.ground().heightAt(x) + (parts.size() == 2 ? toNumber(parts[1]) : 0)};
}

} // namespace vrombo::bake
