/*
 * Builds the music of each part out of named phrases, and turns bars into seconds. Sections string
 * phrases together for their parts, and `takePart` hands over what a part has gathered so far, so
 * the phrases must come before the sections and these before the part is played. `bars_` is the
 * bar where the next section starts.
 */
#include "bake/sounds/Score.h"

#include "bake/SourceError.h"

#include <cmath>
#include <regex>

namespace vrombo::bake {
namespace {

constexpr int BEATS_PER_BAR = 4;

/// The line as it was written, which the parser took for a command and its arguments.
std::string textOf(const Statement& statement) {
    std::string text = statement.command;
    for (const Argument& argument : statement.arguments)
        text += ' ' + argument.text;
    return text;
}

} // namespace

double Tempo::seconds(double bars) const {
    double beats = 0;
    const double part = std::modf(bars * BEATS_PER_BAR, &beats);
    // Whole beats stay in place, and the point halfway between them moves to `swing`. At 120 bpm
    // with a swing of 0.75, bar 0.125 is half a beat and comes at 0.375 s instead of 0.25 s.
    beats += part < 0.5 ? std::lerp(0.0, swing, 2 * part) : std::lerp(swing, 1.0, 2 * part - 1);
    return beats * 60 / beatsPerMinute;
}

void Score::addPhrase(Line& line) {
    const std::string name = line.word("name");
    Phrase phrase;
    for (const Statement& bars : line.takeBlock())
        atLine(bars.file, bars.line, [&] { phrase.write(textOf(bars)); });
    if (!phrases_.emplace(name, std::move(phrase)).second)
        throw Error("there is a phrase `{}` already", name);
}

void Score::addSection(Line& line) {
    const int bars = static_cast<int>(line.number("bars", {1, 256}));
    for (const Statement& statement : line.takeBlock())
        atLine(statement.file, statement.line, [&] { addToPart(statement, bars); });
    // Moved on only after all the lines, so that the parts of a section start together.
    bars_ += bars;
}

void Score::addToPart(const Statement& statement, int bars) {
    const Phrase phrase = chain(statement);
    // The test for 0 must come first, as it guards the remainder; `riff*0` gives such a phrase.
    if (phrase.bars() == 0 || bars % phrase.bars() != 0)
        throw Error("{} bars do not fill a section of {}", phrase.bars(), bars);
    Phrase& music = parts_.try_emplace(statement.command, Part{{}, statement.file, statement.line}).first->second.music;
    // Leaves a rest for the sections that this part sat out. A second line for the same part in
    // one section goes back to its start, so both sound at once.
    music.restUntil(bars_);
    while (music.bars() < bars_ + bars)
        music.append(phrase);
}

Phrase Score::chain(const Statement& statement) const {
    // `riff+7*2` is the phrase `riff` seven semitones up, played twice.
    const std::regex pattern(R"((\w+)([+-]\d\d?)?(?:\*(\d\d?))?)");
    Phrase whole;
    for (const Argument& argument : statement.arguments) {
        std::smatch match;
        if (!std::regex_match(argument.text, match, pattern) || !phrases_.contains(match[1]))
            throw Error("there is no phrase `{}`", argument.text);
        const int semitones = match[2].matched ? std::stoi(match[2]) : 0;
        for (int times = match[3].matched ? std::stoi(match[3]) : 1; times > 0; --times)
            whole.append(phrases_.at(match[1]), semitones);
    }
    return whole;
}

const Phrase& Score::takePart(const std::string& name) {
    const auto found = parts_.find(name);
    if (found == parts_.end())
        throw Error("no section has anything for `{}`", name);
    found->second.played = true;
    return found->second.music;
}

void Score::checkAllPlayed() const {
    for (const auto& [name, part] : parts_)
        if (!part.played)
            throw SourceError(part.file, part.line, fmt::format("there is no `part {}` to play this", name));
}

} // namespace vrombo::bake
