/*
 * Parses written bars into notes whose start and length are counted in bars. The text is split at
 * `|`, each bar is divided evenly among its steps, and a bracketed step is divided again in the
 * same way, to any depth. `sounding_` carries over from step to step and bar to bar, so a `-` can
 * hold a note across a bar line.
 */
#include "bake/sounds/Phrase.h"

#include "bake/Script.h"
#include "base/Error.h"
#include "base/Text.h"

#include <cctype>

namespace vrombo::bake {
namespace {

constexpr int SOFT = 62;
constexpr int PLAIN = 96;
constexpr int LOUD = 120;

int keyOf(std::string_view name) {
    static const std::map<std::string_view, int> DRUMS{
        {"kick", 36},   {"rim", 37},     {"snare", 38}, {"clap", 39},  {"hat", 42},   {"tom3", 43},
        {"open", 46},   {"tom2", 47},    {"crash", 49}, {"tom1", 50},  {"ride", 51},  {"tamb", 54},
        {"splash", 55}, {"cowbell", 56}, {"slap", 62},  {"conga", 63}, {"tumba", 64}, {"shake", 70},
    };
    if (const auto drum = DRUMS.find(name); drum != DRUMS.end())
        return drum->second;

    if (name.size() == 2 || (name.size() == 3 && (name[1] == 's' || name[1] == 'b'))) {
        // The place of a letter in this string is its semitone above c: d is 2, e 4, f 5 and b 11.
        // So `fs4` is 12 * 5 + 5 + 1 = 66.
        const std::size_t semitone = std::string_view("c d ef g a b").find(name[0]);
        const int accidental = name.size() == 2 ? 0 : name[1] == 's' ? 1 : -1;
        if (semitone != std::string_view::npos && std::isdigit(static_cast<unsigned char>(name.back())))
            return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + accidental;
    }
    throw Error("\"{}\" is neither a note nor a drum", name);
}

} // namespace

void Phrase::write(std::string_view text) {
    for (const std::string_view bar : splitOutsideBrackets(text, '|'))
        writeSteps(bar, bars_++, 1);
}

void Phrase::append(const Phrase& other, int semitones) {
    for (const Note& note : other.notes_)
        notes_.push_back({bars_ + note.start, note.length, note.key + semitones, note.velocity});
    bars_ += other.bars_;
    // The last notes now come from the other phrase, so the old count would make a `-` lengthen
    // the wrong ones.
    sounding_ = 0;
}

void Phrase::writeSteps(std::string_view text, double start, double length) {
    std::vector<std::string_view> steps = splitOutsideBrackets(text, ' ');
    std::erase(steps, "");
    if (steps.empty())
        throw Error("a bar is empty; a silent one is written `.`");
    // In `c4 (d4 e4)`, c4 gets half the bar, and d4 and e4 a quarter each.
    const double each = length / static_cast<double>(steps.size());
    for (const std::string_view step : steps) {
        writeStep(step, start, each);
        start += each;
    }
}

void Phrase::writeStep(std::string_view step, double start, double length) {
    if (step.starts_with('(') && step.ends_with(')'))
        return writeSteps(step.substr(1, step.size() - 2), start, length);
    if (step == "-") {
        for (Note& note : std::span(notes_).last(sounding_))
            note.length += length;
        return;
    }
    // From here on the step is a rest or new notes, so a `-` after a rest holds nothing.
    sounding_ = 0;
    if (step == ".")
        return;
    const int velocity = step.ends_with('!') ? LOUD : step.ends_with('?') ? SOFT : PLAIN;
    if (velocity != PLAIN)
        step.remove_suffix(1);
    for (const std::string_view name : split(step, '+')) {
        notes_.push_back({start, length, keyOf(name), velocity});
        ++sounding_;
    }
}

} // namespace vrombo::bake
