#pragma once

#include "bake/Script.h"

#include <optional>

namespace vrombo::bake {

/// Hands out the arguments of a statement, each once. A request takes the argument of that name or else the next one
/// without a name, so a script may give them either way.
class Arguments {
public:
    explicit Arguments(const Statement& statement);

    /// The text of an argument, not yet evaluated.
    std::optional<std::string_view> take(std::string_view name);
    /// Every argument without a name that is still left.
    std::vector<std::string_view> takeUnnamed();
    /// Every argument with a name that is still left.
    std::vector<Argument> takeNamed();

    /// Throws an Error for an argument or a block that the command did not ask for.
    void checkAllUsed() const;

protected:
    const Script& takeBlock();
    [[noreturn]] void missing(std::string_view name) const;

private:
    const Statement& statement_;
    std::vector<const Argument*> left_;
    bool blockUsed_ = false;
};

} // namespace vrombo::bake
