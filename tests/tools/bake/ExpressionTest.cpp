/*
 * Expands templates with known variables and compares the text, then feeds in broken ones and
 * looks for a telling part of the error.
 */
#include "bake/Expression.h"

#include "base/Error.h"

#include <gmock/gmock.h>

namespace vrombo::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Expression, ExpandsByPrecedenceWithNamesOfEnclosingScopes) {
    Variables outer;
    outer.set("n", 1.0);
    outer.set("hip.x", -14.0);
    Variables inner(&outer);
    // This n hides the outer one, so the cases below count with 4, while hip.x is still found in
    // the outer scope.
    inner.set("n", 4.0);
    inner.set("color", "#FFF");

    // With n = 4 the first case is 1 + 8 - 2.5 = 6.5. A remainder takes the sign of its divisor,
    // so -1 % 3 is 2. Results are rounded to four decimals, and a tiny negative number prints as 0
    // without a sign. The division by zero in the branch not taken raises no error, and rand
    // depends only on its arguments and their order.
    const std::pair<const char*, const char*> cases[] = {
        {"{{1 + 2 * n - 10 / 4}}", "6.5"},
        {"{{10 - 3 - 2}} {{-(1 + 2) * -hip.x}}", "5 -42"},
        {"{{-1 % 3}} {{100}} {{1 / 3}} {{-0.00001}}", "2 100 0.3333 0"},
        {"{{sin(30)}} {{atan2(1, 0)}} {{max(1, n, 2)}} {{lerp(2, 4, .5)}} {{clamp(9, 0, n)}}", "0.5 90 4 3 4"},
        {"{{n < 2 ? 'few' : n <= 4 ? color : 'many'}}", "#FFF"},
        {"{{color == '#FFF' && !(n > 5) || 0}}", "1"},
        {"{{n == 4 ? 0 : 1 / (n - 4)}}", "0"},
        {"{{rand(1) == rand(1)}} {{rand(1, 2) == rand(2, 1)}} {{rand(0) > 0 && rand(0) < 1}}", "1 0 1"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(expand(text, inner), expected) << text;
    }
}

TEST(Expression, SaysWhatIsWrong) {
    const std::pair<std::string, const char*> cases[] = {
        {"{{size}}", "unknown name 'size'"}, {"{{sine(1)}}", "unknown function"}, {"{{pow(2)}}", "number of arguments"},
        {"{{(1 + 2}}", "')' is missing"},    {"{{1 +}}", "a value is missing"},   {"{{1 2}}", "unexpected '2'"},
        {"{{'a' * 2}}", "not a number"},     {"{{1 / 0}}", "not a finite"},       {"{{1", "'}}' is missing"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { expand(mistake.first, Variables()); }, ThrowsMessage<Error>(HasSubstr(mistake.second)));
    }
}

} // namespace
} // namespace vrombo::bake
