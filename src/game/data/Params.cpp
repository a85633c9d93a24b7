/*
 * Reads typed values out of a loosely typed object and turns an unusable one into an `Error` that
 * names its key. Numbers, points and flags all pass through the same conversion, so they accept
 * the same forms and the same range. The flag tests answer false where the other getters would
 * throw.
 */
#include "game/data/Params.h"

#include "base/Error.h"
#include "base/Math.h"
#include "base/Text.h"

#include <fmt/core.h>

#include <cmath>

namespace vrombo {

namespace {

/// Far beyond any place, size, speed or force in a level, and far short of one that the physics would overflow on.
constexpr double MAX_MAGNITUDE = 1e9;

// Gives 1 for true, 2.5 for the text "2.5" and nothing for 2e9, which is beyond the limit.
std::optional<double> toNumber(const Value& value) {
    if (const bool* flag = value.get<bool>())
        return *flag ? 1 : 0;
    const std::string* text = value.get<std::string>();
    const std::optional<double> number = text ? parseNumber(*text) : value.number();
    // NaN fails this comparison too, so a number that gets through is finite.
    return number && std::abs(*number) <= MAX_MAGNITUDE ? number : std::nullopt;
}

std::optional<Vec2> toPoint(const Value& value) {
    const std::optional<double> x = toNumber(value["x"]);
    const std::optional<double> y = toNumber(value["y"]);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

const std::string IN_RANGE = fmt::format("between {:g} and {:g}", -MAX_MAGNITUDE, MAX_MAGNITUDE);

// Separates an absent value from one of the wrong kind, so that the message points to the actual
// mistake.
Error unreadable(std::string_view key, const Value& value, std::string_view expected) {
    return value.isNull() ? Error("\"{}\" is missing", key) : Error("\"{}\" is not {}", key, expected);
}

} // namespace

double Params::number(std::string_view key) const {
    if (const std::optional<double> value = toNumber(object_[key]))
        return *value;
    throw unreadable(key, object_[key], "a number " + IN_RANGE);
}

double Params::number(std::string_view key, double fallback) const {
    // The fallback stands in for an absent key only: a number given as "abc" throws and is not
    // replaced.
    return has(key) ? number(key) : fallback;
}

double Params::positive(std::string_view key) const {
    const double value = number(key);
    if (value <= 0)
        throw Error("\"{}\" must be above 0, not {}", key, value);
    return value;
}

int Params::integer(std::string_view key, int fallback) const {
    return has(key) ? requiredInteger(key) : fallback;
}

int Params::requiredInteger(std::string_view key) const {
    // `number` has already refused anything beyond 1e9 either way, so the usable range is narrower
    // than that of an int.
    if (const std::optional<int> value = Value(number(key)).integer())
        return *value;
    throw Error("\"{}\" is out of range", key);
}

bool Params::isTrue(std::string_view key) const {
    // An empty optional equals no number, so an absent or unreadable value is neither true nor
    // false, and neither is 2. `isFalse` is therefore not the opposite of this test.
    return toNumber(object_[key]) == 1.0;
}

bool Params::isFalse(std::string_view key) const {
    return toNumber(object_[key]) == 0.0;
}

double Params::rotation() const {
    // The stored angle is in degrees: 90 becomes PI / 2, and an absent one means no rotation.
    return toRadians(number("rotation", 0));
}

Vec2 Params::point(std::string_view key) const {
    if (const std::optional<Vec2> value = toPoint(object_[key]))
        return *value;
    throw unreadable(key, object_[key], "a point with x and y " + IN_RANGE);
}

std::vector<Vec2> Params::points(std::string_view key, std::size_t minCount) const {
    const auto* list = object_[key].get<Value::Array>();
    if (!list)
        throw unreadable(key, object_[key], "a list of points");
    // An empty list passes only when the caller asks for a minimum of 0.
    if (list->size() < minCount)
        throw Error("\"{}\" needs at least {} points and has {}", key, minCount, list->size());

    std::vector<Vec2> result;
    result.reserve(list->size());
    for (const Value& entry : *list) {
        // One bad entry fails the whole list, since skipping it would silently change the shape.
        // Its index is the number of points read so far, so a bad third entry is reported as point
        // 2.
        const std::optional<Vec2> value = toPoint(entry);
        if (!value)
            throw Error("point {} of \"{}\" has no x and y {}", result.size(), key, IN_RANGE);
        result.push_back(*value);
    }
    return result;
}

} // namespace vrombo
