#pragma once

#include "bake/Expression.h"

#include <vector>

namespace vrombo::bake {

/// A quantity that changes with time. Between two values above zero it moves by equal ratios, which is how the ear
/// takes pitch and loudness; otherwise in a straight line. Before its first point and after its last it holds.
class Curve {
public:
    Curve(double constant = 0) : points_{{0, constant}} {}
    /// From "value" or "seconds:value,seconds:value,...". Throws an Error.
    Curve(std::string_view text, const Variables& variables);

    double operator()(double seconds) const;

    double lowest() const;
    double highest() const;

private:
    struct Point {
        double time;
        double value;
    };

    std::vector<Point> points_;
};

} // namespace vrombo::bake
