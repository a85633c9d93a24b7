#pragma once

#include "bake/Job.h"

#include <string>
#include <vector>

namespace vrombo::bake {

/// `text` or `name=text`.
struct Argument {
    std::string name;
    std::string text;
};

/// One command of a level script or a sound recipe, with the indented lines below it.
struct Statement {
    Path file;
    int line = 0;
    std::string command;
    std::vector<Argument> arguments;
    std::vector<Statement> block;
};

using Script = std::vector<Statement>;

/// Throws a SourceError for unbalanced brackets and stray indentation.
Script parseScript(std::string_view text, const Path& file);

/// The pieces of `text` between those `separator`s that stand outside all brackets.
std::vector<std::string_view> splitOutsideBrackets(std::string_view text, char separator);

} // namespace vrombo::bake
