/*
 * Evaluates a small expression language straight from its text, without building a tree.
 * `Evaluator` keeps the unread part in `rest_`; each level gets its operands from the next tighter
 * one, then looks for its own operators, and whatever matches is cut off the front. Reading and
 * evaluating are the same act, so both branches of a choice and both sides of `&&` and `||` are
 * evaluated. `expand` sends the marked pieces of a longer text through the same evaluator and
 * joins the results with `toText`.
 */
#include "bake/Expression.h"

#include "base/Error.h"
#include "base/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace vrombo::bake {
namespace {

// Multiplying by this turns degrees into radians and dividing turns them back, so sin(90) is
// computed from half of pi.
constexpr double DEGREE = toRadians(1); // rad

using Arguments = std::span<const double>;

// Each seed is mixed into the state left by the one before, so the order of the seeds matters.
// Nothing is kept between calls, which makes the result independent of threads and of the order of
// jobs.
double seededRandom(Arguments seeds) {
    std::uint64_t state = 0;
    for (const double seed : seeds) {
        state += std::bit_cast<std::uint64_t>(seed + 0.0) + 0x9E3779B97F4A7C15; // adding zero turns -0 into 0
        state = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9;
        state = (state ^ (state >> 27)) * 0x94D049BB133111EB;
        state ^= state >> 31;
    }
    // The shift leaves 53 bits, as many as a double holds exactly, and the scaling by 2 to the
    // power of -53 keeps even the largest value below 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

double smoothstep(Arguments a) {
    const double t = std::clamp((a[2] - a[0]) / (a[1] - a[0]), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Both limits are inclusive. `apply` indexes its arguments unchecked and relies on `call` having
// compared their number with these limits.
struct Function {
    std::string_view name;
    std::size_t fewest;
    std::size_t most;
    double (*apply)(Arguments);
};

// SIZE_MAX stands for no upper limit. In `clamp` the upper bound is applied last and wins if the
// bounds are crossed: clamp(5, 8, 2) gives 2.
constexpr Function FUNCTIONS[] = {
    {"sin", 1, 1, [](Arguments a) { return std::sin(a[0] * DEGREE); }},
    {"cos", 1, 1, [](Arguments a) { return std::cos(a[0] * DEGREE); }},
    {"tan", 1, 1, [](Arguments a) { return std::tan(a[0] * DEGREE); }},
    {"asin", 1, 1, [](Arguments a) { return std::asin(a[0]) / DEGREE; }},
    {"acos", 1, 1, [](Arguments a) { return std::acos(a[0]) / DEGREE; }},
    {"atan2", 2, 2, [](Arguments a) { return std::atan2(a[0], a[1]) / DEGREE; }},
    {"abs", 1, 1, [](Arguments a) { return std::abs(a[0]); }},
    {"floor", 1, 1, [](Arguments a) { return std::floor(a[0]); }},
    {"ceil", 1, 1, [](Arguments a) { return std::ceil(a[0]); }},
    {"round", 1, 1, [](Arguments a) { return std::round(a[0]); }},
    {"sqrt", 1, 1, [](Arguments a) { return std::sqrt(a[0]); }},
    {"exp", 1, 1, [](Arguments a) { return std::exp(a[0]); }},
    {"pow", 2, 2, [](Arguments a) { return std::pow(a[0], a[1]); }},
    {"hypot", 2, 2, [](Arguments a) { return std::hypot(a[0], a[1]); }},
    {"min", 2, SIZE_MAX, [](Arguments a) { return std::ranges::min(a); }},
    {"max", 2, SIZE_MAX, [](Arguments a) { return std::ranges::max(a); }},
    {"lerp", 3, 3, [](Arguments a) { return std::lerp(a[0], a[1], a[2]); }},
    {"clamp", 3, 3, [](Arguments a) { return std::min(std::max(a[0], a[1]), a[2]); }},
    {"smoothstep", 3, 3, smoothstep},
    {"rand", 1, 3, seededRandom},
};

// The dot belongs to names, so "a.b" is one name. The cast is needed because `isalnum` is
// undefined for negative values.
bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

/// Recursive descent that evaluates as it reads: one function for each level of precedence, loosest first.
class Evaluator {
public:
    Evaluator(std::string_view source, const Variables& variables)
        : source_(source), rest_(source), variables_(variables) {}

    // A level function stops at the first thing it can't use. For "1 2" that leaves "2", which is
    // rejected here.
    Term whole() {
        Term result = choice();
        skipSpace();
        if (!rest_.empty()) {
            fail(fmt::format("unexpected '{}'", rest_));
        }
        // Checked only here, so that the branch not taken may divide by zero.
        if (const double* value = std::get_if<double>(&result); value && !std::isfinite(*value)) {
            fail("the result is not a finite number");
        }
        return result;
    }

    // Texts are not converted, so '5' + 1 fails. They can only be compared with == and !=, chosen
    // between or returned.
    double number(const Term& term) const {
        if (const auto* text = std::get_if<std::string>(&term)) {
            fail(fmt::format("'{}' is not a number", *text));
        }
        return std::get<double>(term);
    }

private:
    // The branches call this function again, so a ? b : c ? d : e groups as a ? b : (c ? d : e).
    // An unknown name fails even in the branch that is not taken.
    Term choice() {
        Term condition = either();
        if (!take("?")) {
            return condition;
        }
        Term yes = choice();
        require(":");
        Term no = choice();
        return number(condition) != 0 ? yes : no;
    }

    // Without an operator the operand passes through as it is, even a text; with one the result is
    // 1 or 0, so 3 || 0 gives 1.
    Term either() {
        Term left = both();
        while (take("||")) {
            const double right = number(both());
            left = truth(number(left) != 0 || right != 0);
        }
        return left;
    }

    Term both() {
        Term left = comparison();
        while (take("&&")) {
            const double right = number(comparison());
            left = truth(number(left) != 0 && right != 0);
        }
        return left;
    }

    // Takes one comparison at most: in 1 < 2 < 3 the second "<" is left over and `whole` reports
    // it.
    Term comparison() {
        Term left = sum();
        // Terms of different kinds are unequal and no error, so '1' == 1 gives 0.
        if (take("==")) {
            return truth(left == sum());
        }
        if (take("!=")) {
            return truth(left != sum());
        }
        // The two-character tokens must be tried before "<" and ">", which would match their first
        // character and leave the "=" behind.
        if (take("<=")) {
            return truth(number(left) <= number(sum()));
        }
        if (take(">=")) {
            return truth(number(left) >= number(sum()));
        }
        if (take("<")) {
            return truth(number(left) < number(sum()));
        }
        if (take(">")) {
            return truth(number(left) > number(sum()));
        }
        return left;
    }

    // The loop groups from the left: 10 - 4 - 3 is 3, where a recursion on the right side would
    // give 9.
    Term sum() {
        Term left = product();
        while (true) {
            if (take("+")) {
                left = number(left) + number(product());
            } else if (take("-")) {
                left = number(left) - number(product());
            } else {
                return left;
            }
        }
    }

    Term product() {
        Term left = prefixed();
        while (true) {
            if (take("*")) {
                left = number(left) * number(prefixed());
            } else if (take("/")) {
                left = number(left) / number(prefixed());
            } else if (take("%")) {
                const double divisor = number(prefixed());
                // Rounding the quotient down gives the result the divisor's sign: -1 % 4 is -1 - 4
                // * -1 = 3, and 1 % -4 is -3.
                left = number(left) - divisor * std::floor(number(left) / divisor);
            } else {
                return left;
            }
        }
    }

    // Signs may be stacked, as in --2, and may follow an operator, as in 2 * -3, because `product`
    // fetches its operands here.
    Term prefixed() {
        if (take("-")) {
            return -number(prefixed());
        }
        if (take("+")) {
            return number(prefixed());
        }
        if (take("!")) {
            return truth(number(prefixed()) == 0);
        }
        return operand();
    }

    Term operand() {
        if (take("(")) {
            Term inner = choice();
            require(")");
            return inner;
        }
        if (take("'")) {
            // Without a closing quote `find` gives npos; the minimum then takes all that is left,
            // and `require` reports the missing quote. There is no escape, so a text can't contain
            // a quote.
            std::string text(consume(std::min(rest_.find('\''), rest_.size())));
            require("'");
            return text;
        }
        if (rest_.empty() || !isNameCharacter(rest_.front())) {
            fail(rest_.empty() ? "a value is missing" : fmt::format("unexpected '{}'", rest_));
        }
        // Digits and dots are name characters too, so numbers must be recognised before names. A
        // name therefore can't start with either.
        if (std::isdigit(static_cast<unsigned char>(rest_.front())) || rest_.front() == '.') {
            return literal();
        }
        const std::string_view name = consume(std::ranges::find_if_not(rest_, isNameCharacter) - rest_.begin());
        // The bracket alone tells a call from a variable, so a variable may share its name with a
        // function.
        if (take("(")) {
            return call(name);
        }
        const Term* value = variables_.find(name);
        if (!value) {
            fail(fmt::format("unknown name '{}'", name));
        }
        return *value;
    }

    // Reads the longest number at the front: "1e3" is 1000, while "2x" gives 2 and leaves the "x"
    // for the callers. A number too large for a double fails.
    double literal() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) {
            fail(fmt::format("'{}' is not a number", rest_));
        }
        consume(end - rest_.data());
        return value;
    }

    // The loop reads an argument before it looks for a comma, so empty brackets are an error. Each
    // argument may be a full expression, including a choice.
    double call(std::string_view name) {
        const auto* function = std::ranges::find(FUNCTIONS, name, &Function::name);
        if (function == std::end(FUNCTIONS)) {
            fail(fmt::format("unknown function '{}'", name));
        }
        std::vector<double> arguments;
        do {
            arguments.push_back(number(choice()));
        } while (take(","));
        require(")");
        if (arguments.size() < function->fewest || arguments.size() > function->most) {
            fail(fmt::format("wrong number of arguments for '{}'", name));
        }
        return function->apply(arguments);
    }

    static double truth(bool value) { return value ? 1 : 0; }

    // `remove_prefix` must not get more than is left, so callers that search for an end limit npos
    // to the size first.
    std::string_view consume(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    void skipSpace() { consume(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

    // Compares characters only and knows no word ends. Space is skipped before a token but not
    // after it, which keeps the leading spaces of a quoted text.
    bool take(std::string_view token) {
        skipSpace();
        if (!rest_.starts_with(token)) {
            return false;
        }
        consume(token.size());
        return true;
    }

    void require(std::string_view token) {
        if (!take(token)) {
            fail(fmt::format("'{}' is missing", token));
        }
    }

    [[noreturn]] void fail(const std::string& problem) const { throw Error("{} in \"{}\"", problem, source_); }

    std::string_view source_;
    // A suffix of `source_`, which itself stays whole for the error messages.
    std::string_view rest_;
    const Variables& variables_;
};

} // namespace

void Variables::set(std::string name, Term value) {
    terms_.insert_or_assign(std::move(name), std::move(value));
}

// The nearest set wins, so a name set here hides the same name further out without changing it.
const Term* Variables::find(std::string_view name) const {
    if (const auto found = terms_.find(name); found != terms_.end()) {
        return &found->second;
    }
    return enclosing_ ? enclosing_->find(name) : nullptr;
}

Term evaluate(std::string_view expression, const Variables& variables) {
    return Evaluator(expression, variables).whole();
}

double evaluateNumber(std::string_view expression, const Variables& variables) {
    Evaluator evaluator(expression, variables);
    return evaluator.number(evaluator.whole());
}

// With x = 3, "a{{x * 2}}b" becomes "a6b". Inserted values are not searched again, so braces
// inside them stay as they are. The first "}}" ends an expression, even within quotes.
std::string expand(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto open = text.find("{{"); open != text.npos; open = text.find("{{")) {
        const auto close = text.find("}}", open);
        if (close == text.npos) {
            throw Error("'}}}}' is missing in \"{}\"", text.substr(open));
        }
        result += text.substr(0, open);
        result += toText(evaluate(text.substr(open + 2, close - open - 2), variables));
        text.remove_prefix(close + 2);
    }
    return result += text;
}

std::string toText(const Term& term) {
    if (const auto* text = std::get_if<std::string>(&term)) {
        return *text;
    }
    // 2.5 goes from "2.5000" to "2.5", and 100 from "100.0000" through "100." to "100": the point
    // keeps the zeros before it from being stripped. A tiny negative number ends as "-0" and is
    // returned as "0".
    std::string digits = fmt::format("{:.4f}", std::get<double>(term));
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') {
        digits.pop_back();
    }
    return digits == "-0" ? "0" : digits;
}

} // namespace vrombo::bake
