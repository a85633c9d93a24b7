#pragma once

#include "bake/Arguments.h"
#include "bake/sounds/Curve.h"

namespace vrombo::bake {

/// The values that an argument may have. Outside them a filter would blow up or a loop never end.
struct Range {
    double low;
    double high;
};

constexpr Range HERTZ{1, 20000};
constexpr Range SECONDS{0.0001, 600};
constexpr Range SHARE{0, 1};
constexpr Range DECIBELS{-90, 40};

/// A statement of a sound recipe being carried out.
class Line : public Arguments {
public:
    Line(const Statement& statement, const Variables& variables) : Arguments(statement), variables_(variables) {}

    using Arguments::takeBlock;

    /// With every `{{name}}` replaced.
    std::string word(std::string_view name);
    double number(std::string_view name, Range range, std::optional<double> fallback = {});
    Curve curve(std::string_view name, Range range, std::optional<double> fallback = {});
    /// "a,b,c"
    std::vector<double> numbers(std::string_view name, Range range);

private:
    const Variables& variables_;
};

} // namespace vrombo::bake
