/*
 * Reads the placement lines of an atlas and encodes them with the pivots as one AMF3 object.
 * Layout::read sends each line either to `pivots` or through readEntry to `entries`, and both go
 * out through Layout::encode.
 */
#include "bake/art/Layout.h"

#include "bake/Expression.h"
#include "bake/SourceError.h"
#include "bake/SourceText.h"
#include "base/Amf3.h"
#include "base/Math.h"

namespace vrombo::bake {
namespace {

double number(const std::string& word) {
    return evaluateNumber(word, Variables());
}

Value::Object readEntry(std::span<const std::string> words) {
    Value::Object entry{{"r", 0.0}};
    // The turn is taken off the end first, so that 2 and 4 are the only valid counts left: "10 20
    // turn 90" leaves "10 20" and sets r to about 1.571.
    if (words.size() >= 2 && words[words.size() - 2] == "turn") {
        entry["r"] = toRadians(number(words.back()));
        words = words.first(words.size() - 2);
    }
    if (words.size() != 2 && words.size() != 4) {
        throw Error("expected \"name x y [w h] [turn degrees]\"");
    }
    constexpr const char* KEYS[] = {"x", "y", "w", "h"};
    for (std::size_t i = 0; i < words.size(); ++i) {
        entry[KEYS[i]] = number(words[i]);
    }
    return entry;
}

} // namespace

void Layout::read(JobFiles& files, const Path& file) {
    for (const SourceLine& line : splitLines(files.read(file))) {
        const std::vector<std::string>& words = line.words;
        atLine(file, line.number, [&] {
            if (words[0] == "pivot") {
                if (words.size() != 4) {
                    throw Error("expected \"pivot name x y\"");
                }
                // Assignment lets a line replace the pivot that a picture has set, whereas a
                // second entry of the same name is an error.
                pivots[words[1]] = {number(words[2]), number(words[3])};
            } else if (!entries.emplace(words[0], readEntry(std::span(words).subspan(1))).second) {
                throw Error("\"{}\" is placed twice", words[0]);
            }
        });
    }
}

Bytes Layout::encode() const {
    Value::Object points;
    for (const auto& [name, pivot] : pivots) {
        points[name] = Value::Object{{"x", pivot.x}, {"y", pivot.y}};
    }
    return encodeAmf3(Value::Object{{"pivots", std::move(points)}, {"layout", entries}});
}

} // namespace vrombo::bake
