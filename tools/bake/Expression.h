#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vrombo::bake {

/// What an expression yields and a variable holds: a number or a text.
using Term = std::variant<double, std::string>;

/// Named terms. A name that is not set here is looked up in the enclosing set, which must outlive this one.
class Variables {
public:
    explicit Variables(const Variables* enclosing = nullptr) : enclosing_(enclosing) {}

    void set(std::string name, Term value);
    /// Null for an unknown name.
    const Term* find(std::string_view name) const;

private:
    const Variables* enclosing_;
    std::map<std::string, Term, std::less<>> terms_;
};

/// Evaluates numbers, 'texts', names (which may contain dots), brackets, `+ - * / %`, comparisons, `! && ||` and
/// `a ? b : c`. True is 1, false is 0, and `%` takes the sign of the divisor. The functions, with angles in degrees:
/// sin cos tan asin acos atan2 abs floor ceil round sqrt exp pow hypot min max lerp clamp smoothstep, and
/// `rand(seed[, seed2])`, which is in [0, 1) and always the same for the same seeds.
/// Throws `Error` with a message that quotes the expression; the caller knows the file and the line.
Term evaluate(std::string_view expression, const Variables& variables);

/// As `evaluate`, for a place where only a number will do.
double evaluateNumber(std::string_view expression, const Variables& variables);

/// `text` with every `{{ expression }}` replaced by its value.
std::string expand(std::string_view text, const Variables& variables);

/// A text as it is; a number with at most four decimals and no trailing zeros.
std::string toText(const Term& term);

} // namespace vrombo::bake
