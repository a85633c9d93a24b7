#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrombo::bake {

/// A line of a text source that says something.
struct SourceLine {
    int number = 0;
    /// Split at spaces, but not inside brackets or quotes: `x (a + b)` is two words.
    std::vector<std::string> words;
};

/// The lines of `text` without blank lines and comments, which run from a word that begins with `#`.
std::vector<SourceLine> splitLines(std::string_view text);

/// The line, counted from 1, on which the character at `offset` stands.
int lineAt(std::string_view text, std::size_t offset);

} // namespace vrombo::bake
