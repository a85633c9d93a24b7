/*
 * Hands out the arguments of one statement until none are left. A command takes what it
 * understands and then calls checkAllUsed, which turns any leftover into an error. The list of
 * leftovers points into the statement, so the statement must outlive this object.
 */
#include "bake/Arguments.h"

#include "base/Error.h"

#include <algorithm>

namespace vrombo::bake {

Arguments::Arguments(const Statement& statement) : statement_(statement) {
    for (const Argument& argument : statement.arguments)
        left_.push_back(&argument);
}

const Script& Arguments::takeBlock() {
    blockUsed_ = true;
    return statement_.block;
}

// An argument with that name wins; otherwise the first unnamed one is used. For `move 0,50
// speed=100`, taking `speed` gives 100 and taking another name then gives 0,50. The order of calls
// thus decides which unnamed argument goes where.
std::optional<std::string_view> Arguments::take(std::string_view name) {
    auto found = std::ranges::find(left_, name, &Argument::name);
    if (found == left_.end())
        found = std::ranges::find(left_, "", &Argument::name);
    if (found == left_.end())
        return std::nullopt;
    const std::string_view text = (*found)->text;
    left_.erase(found);
    return text;
}

std::vector<std::string_view> Arguments::takeUnnamed() {
    std::vector<std::string_view> texts;
    // An empty name matches only unnamed arguments, so named ones stay in the list.
    while (const auto text = take(""))
        texts.push_back(*text);
    return texts;
}

std::vector<Argument> Arguments::takeNamed() {
    std::vector<Argument> named;
    for (const Argument* argument : left_)
        if (!argument->name.empty())
            named.push_back(*argument);
    std::erase_if(left_, [](const Argument* argument) { return !argument->name.empty(); });
    return named;
}

void Arguments::checkAllUsed() const {
    // Only the first leftover is reported, by its name if it has one: `risee=4` is reported as
    // "risee".
    if (!left_.empty()) {
        const Argument& extra = *left_.front();
        throw Error("`{}` has no use for \"{}\"", statement_.command, extra.name.empty() ? extra.text : extra.name);
    }
    if (!statement_.block.empty() && !blockUsed_)
        throw Error("`{}` takes no indented lines", statement_.command);
}

void Arguments::missing(std::string_view name) const {
    throw Error("`{}` needs its `{}`", statement_.command, name);
}

} // namespace vrombo::bake
