/*
 * Carries out a recipe from top to bottom and returns the finished clip. Each statement goes first
 * to `prepare`, which sets up the score or the length, and otherwise to `carryOut`, which applies
 * an effect to the clip or mixes a new layer into it. A layer's block and a used file go through
 * `run` again with the layer as their clip, so layers nest. All these runs share the score, the
 * random numbers and the depth. Last, rumble is removed, peaks are limited and the end is faded
 * unless the sound loops.
 */
#include "bake/sounds/Recipe.h"

#include "bake/SourceError.h"
#include "bake/sounds/Effects.h"
#include "bake/sounds/Filters.h"
#include "bake/sounds/Generators.h"
#include "bake/sounds/Instrument.h"
#include "bake/sounds/Loudness.h"
#include "base/Text.h"

namespace vrombo::bake {
namespace {

constexpr double CEILING = -2;      // dB; encoding adds up to a decibel to the peaks
constexpr double LAST_FADE = 0.03;  // s
constexpr double LAYER_LEVEL = -20; // dB, of a layer whose `level` is 0
constexpr double LOWEST_HEARD = 22; // Hz
constexpr int MAX_USE_DEPTH = 8;

class Studio {
public:
    explicit Studio(JobFiles& files) : files_(files) {}

    Clip render(const Path& file) {
        const Script script = parseScript(files_.read(file), file);
        Clip clip(0, false);
        run(script, clip, Variables());
        // Only after the whole script has run is it known which parts were left unplayed.
        score_.checkAllPlayed();
        if (script.empty() || script.back().command != "level")
            throw SourceError(file, script.empty() ? 1 : script.back().line, "a sound ends with its `level`");
        return clip;
    }

private:
    void run(const Script& script, Clip& clip, const Variables& variables) {
        for (const Statement& statement : script)
            atLine(statement.file, statement.line, [&] {
                Line line(statement, variables);
                if (!prepare(statement.command, line, clip))
                    carryOut(statement, line, clip, variables);
                // Arguments are taken while the command runs, so leftovers can be found only after
                // it.
                line.checkAllUsed();
            });
    }

    /// Carries out a command that makes no sound yet; false for any other.
    bool prepare(std::string_view command, Line& line, Clip& clip) {
        if (command == "tempo") {
            score_.tempo = {line.number("bpm", {20, 600}), line.number("swing", {0.5, 0.75}, 0.5)};
        } else if (command == "phrase") {
            score_.addPhrase(line);
        } else if (command == "section") {
            score_.addSection(line);
        } else if (command == "length" || command == "loop") {
            // Size 0 means that no length is set yet. A layer has one from the start, so blocks
            // and used files cannot contain `length` or `loop`.
            if (clip.size() > 0)
                throw Error("the sound has its length already");
            // Counts only the sections carried out so far: 8 bars at 120 bpm give 16 s. With no
            // bars, `seconds` has to be written.
            const auto written = score_.bars() > 0 ? std::optional(score_.tempo.seconds(score_.bars())) : std::nullopt;
            clip = Clip(toFrames(line.number("seconds", SECONDS, written)), command == "loop");
        } else {
            return false;
        }
        return true;
    }

    void carryOut(const Statement& statement, Line& line, Clip& clip, const Variables& variables) {
        if (clip.size() == 0)
            throw Error("`length` or `loop` must come before `{}`", statement.command);
        if (const Effect effect = findEffect(statement.command))
            return effect(clip, line);

        Clip layer(clip.size(), clip.loops);
        generate(statement, line, layer, variables);
        run(line.takeBlock(), layer, variables);
        // Comes after the block, so that effects in it do not change how loud the layer ends up: a
        // `level` of 6 means -14 dB whatever they did.
        setLevel(layer, LAYER_LEVEL + line.number("level", DECIBELS, 0));
        const double at = line.number("at", {0, toSeconds(clip.size())}, 0);
        clip.mix(layer, toFrames(at), line.number("pan", {-1, 1}, 0));
    }

    void generate(const Statement& statement, Line& line, Clip& layer, const Variables& variables) {
        if (const Generator generator = findGenerator(statement.command)) {
            generator(layer, line, random_);
        } else if (statement.command == "part") {
            perform(layer, score_.takePart(line.word("name")), score_.tempo, line, random_);
        } else if (statement.command == "play") {
            perform(layer, phraseIn(line.word("bars")), score_.tempo, line, random_);
        } else if (statement.command == "use") {
            use(statement, line, layer, variables);
        } else if (statement.command != "layer") {
            throw Error("there is no command `{}`", statement.command);
        }
    }

    static Phrase phraseIn(std::string_view brackets) {
        if (!brackets.starts_with('(') || !brackets.ends_with(')'))
            throw Error("`play` takes its bars in brackets");
        Phrase phrase;
        // The outer brackets must go, or the bars within them would count as one bracketed step
        // and not be split at `|`.
        phrase.write(brackets.substr(1, brackets.size() - 2));
        return phrase;
    }

    /// Runs another file, in which the named arguments, but for those that every layer has, are variables.
    void use(const Statement& statement, Line& line, Clip& layer, const Variables& variables) {
        const Path file = (statement.file.parent_path() / line.word("file")).lexically_normal();
        Variables given(&variables);
        for (const auto& [name, unexpanded] : statement.arguments) {
            if (name.empty() || name == "file" || name == "level" || name == "at" || name == "pan")
                continue;
            // Expanded here with the caller's variables, so that the used file receives the
            // finished value.
            const std::string text = line.word(name);
            const std::optional<double> number = parseNumber(text);
            given.set(name, number ? Term(*number) : Term(text));
        }
        // Counts nesting, not uses in all: eight files deep pass and a ninth throws. Without this,
        // a file that uses itself would recurse until the stack ran out.
        if (++depth_ > MAX_USE_DEPTH)
            throw Error("{} keeps using itself", file.filename().string());
        run(parseScript(files_.read(file), file), layer, given);
        --depth_;
    }

    JobFiles& files_;
    Score score_;
    Random random_;
    int depth_ = 0;
};

/// Some of the sound font's samples are off centre, which would click where they start and stop.
void removeRumble(Clip& clip) {
    clip.process([](std::size_t) {
        return [filter = Resonator(LOWEST_HEARD)](double in, std::size_t) mutable { return filter(in).high; };
    });
}

void fadeOutEnd(Clip& clip) {
    clip.process([&](std::size_t) {
        return [&](double in, std::size_t frame) {
            // The gain falls in a straight line over the last 0.03 s: with 0.015 s left it is 0.5.
            return in * std::min(toSeconds(clip.size() - frame) / LAST_FADE, 1.0);
        };
    });
}

} // namespace

Clip renderRecipe(const Path& file, JobFiles& files) {
    Clip clip = Studio(files).render(file);
    // Filtering can raise peaks, so it comes before the limiter; the fade only lowers them and may
    // follow it.
    removeRumble(clip);
    limit(clip, fromDecibels(CEILING));
    if (!clip.loops)
        fadeOutEnd(clip);
    return clip;
}

} // namespace vrombo::bake
