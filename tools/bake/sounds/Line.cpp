/*
 * Turns the written arguments of a recipe line into words, numbers and curves. Each is taken by
 * name and has its variables replaced; numbers and curves are then evaluated and checked against
 * the range that the caller gives. For an absent one the fallback serves, if there is one.
 */
#include "bake/sounds/Line.h"

#include "base/Error.h"

#include <cmath>

namespace vrombo::bake {
namespace {

double checked(double value, std::string_view name, Range range) {
    // NaN needs its own test, as it compares false with both limits and would pass.
    if (std::isnan(value) || value < range.low || value > range.high)
        throw Error("`{}` goes from {} to {}, not to {}", name, range.low, range.high, value);
    return value;
}

} // namespace

std::string Line::word(std::string_view name) {
    const auto text = take(name);
    if (!text)
        missing(name);
    return expand(*text, variables_);
}

double Line::number(std::string_view name, Range range, std::optional<double> fallback) {
    if (const auto text = take(name))
        return checked(evaluateNumber(expand(*text, variables_), variables_), name, range);
    if (!fallback)
        missing(name);
    return *fallback;
}

Curve Line::curve(std::string_view name, Range range, std::optional<double> fallback) {
    if (const auto text = take(name)) {
        Curve curve(expand(*text, variables_), variables_);
        // With both extremes in range, so is every value between them, and callers can use the
        // curve without checks of their own.
        checked(curve.lowest(), name, range);
        checked(curve.highest(), name, range);
        return curve;
    }
    if (!fallback)
        missing(name);
    return *fallback;
}

std::vector<double> Line::numbers(std::string_view name, Range range) {
    const std::string list = word(name);
    std::vector<double> values;
    for (const std::string_view text : splitOutsideBrackets(list, ','))
        values.push_back(checked(evaluateNumber(text, variables_), name, range));
    return values;
}

} // namespace vrombo::bake
