/*
 * Turns the text of a script into nested statements in one pass over its lines. A line loses its
 * comment, its indentation picks the block through `Outline`, and it is split into statements at
 * semicolons and into words at spaces. Errors on the way get their file and line from `atLine`.
 */
#include "bake/Script.h"

#include "bake/SourceError.h"
#include "base/Text.h"

namespace vrombo::bake {
namespace {

Argument parseArgument(std::string_view word) {
    // An equals sign after a bracket belongs to the value: "at=f(x=1)" is named "at", but "f(x=1)"
    // has no name.
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos || word.find('(') < equals)
        return {"", std::string(word)};
    return {std::string(word.substr(0, equals)), std::string(word.substr(equals + 1))};
}

Statement parseStatement(std::string_view text, const Path& file, int line) {
    Statement statement{file, line};
    // Repeated spaces give empty words, which are skipped, so the first word with content is the
    // command.
    for (const std::string_view word : splitOutsideBrackets(text, ' ')) {
        if (statement.command.empty())
            statement.command = word;
        else if (!word.empty())
            statement.arguments.push_back(parseArgument(word));
    }
    if (statement.command.empty())
        throw Error("a command is missing");
    return statement;
}

/// The blocks that a line may belong to, outermost first.
class Outline {
public:
    explicit Outline(Script& script) : open_{{0, &script}} {}

    Script& blockAt(std::size_t indent) {
        // A deeper line opens the block of the last statement above it; after "a; b" that is b.
        // After indents of 0 and 4, an indent of 2 closes the 4, doesn't match the 0 and fails.
        if (indent > open_.back().indent && !open_.back().block->empty())
            open_.push_back({indent, &open_.back().block->back().block});
        while (indent < open_.back().indent)
            open_.pop_back();
        if (indent != open_.back().indent)
            throw Error("the indentation matches no line above");
        return *open_.back().block;
    }

private:
    struct Level {
        std::size_t indent;
        // Points into the statements of the level above. That level grows only after the deeper
        // ones are closed, so no open pointer is left behind when its vector moves.
        Script* block;
    };

    std::vector<Level> open_;
};

} // namespace

std::vector<std::string_view> splitOutsideBrackets(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        // In "a (b c) d" the space between b and c is at depth 1 and doesn't split.
        if (depth == 0 && text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (depth != 0)
        throw Error("the brackets do not match");
    pieces.push_back(text.substr(start));
    return pieces;
}

Script parseScript(std::string_view text, const Path& file) {
    Script script;
    Outline outline(script);
    int line = 0;
    for (const std::string_view whole : split(text, '\n')) {
        // The cut is made before quotes or brackets are looked at, so a "#" inside them starts a
        // comment too.
        const std::string_view code = whole.substr(0, whole.find('#'));
        atLine(file, ++line, [&] {
            if (trim(code).empty())
                return;
            Script& block = outline.blockAt(code.find_first_not_of(' '));
            for (const std::string_view one : splitOutsideBrackets(trim(code), ';'))
                block.push_back(parseStatement(one, file, line));
        });
    }
    return script;
}

} // namespace vrombo::bake
