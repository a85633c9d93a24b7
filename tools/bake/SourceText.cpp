/*
 * Breaks text into numbered lines of words. splitLines peels off one line at a time and hands it
 * to splitWords, which stops at a comment and asks wordLength where each word ends. Lines without
 * words are left out but still counted, so the numbers match the source.
 */
#include "bake/SourceText.h"

#include <algorithm>

namespace vrombo::bake {
namespace {

constexpr std::string_view SPACE = " \t\r";

// A stray `)` takes `depth` below 0 and spaces still split there; brackets inside quotes do not
// count.
std::size_t wordLength(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'') {
            quoted = !quoted;
        } else if (!quoted) {
            depth += (c == '(') - (c == ')');
            if (depth <= 0 && SPACE.find(c) != SPACE.npos) {
                return i;
            }
        }
    }
    return text.size();
}

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    while (true) {
        // With nothing but spaces left the search gives npos, and `min` turns that into the whole
        // rest.
        line.remove_prefix(std::min(line.find_first_not_of(SPACE), line.size()));
        if (line.empty() || line.front() == '#') {
            return words;
        }
        line.remove_prefix(words.emplace_back(line.substr(0, wordLength(line))).size());
    }
}

} // namespace

std::vector<SourceLine> splitLines(std::string_view text) {
    std::vector<SourceLine> lines;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (auto words = splitWords(line); !words.empty()) {
            lines.push_back({number, std::move(words)});
        }
    }
    return lines;
}

int lineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace vrombo::bake
