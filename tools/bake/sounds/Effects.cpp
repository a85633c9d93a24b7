/*
 * The effects that a sound script can apply to a clip, looked up by name through findEffect. Each
 * one first reads its settings from the line and then rewrites the whole clip, mostly through
 * Clip::process, which asks for a new filter for each side. Filters with a memory therefore live
 * inside the returned lambda, so the sides do not mix, and in a loop that memory carries over from
 * the end to the start. Effects work on what is in the clip so far, so their order matters.
 */
#include "bake/sounds/Effects.h"

#include "bake/sounds/Filters.h"
#include "bake/sounds/Loudness.h"

namespace vrombo::bake {
namespace {

constexpr Range Q{0.1, 100};
constexpr Range FEEDBACK{-0.98, 0.98};

/// `gain` is a function of the time in seconds.
template <typename Gain>
void shape(Clip& clip, Gain gain) {
    // The gain depends on the frame and not on what came before, so the run-up of a loop changes
    // nothing here.
    clip.process(
        [&](std::size_t) { return [&](double in, std::size_t frame) { return in * gain(toSeconds(frame)); }; });
}

/// `pick` makes the output from the input and its bands.
template <typename Pick>
void resonate(Clip& clip, const Curve& hertz, double q, Pick pick) {
    clip.process([&](std::size_t) {
        // The resonator is captured by value, which gives each side its own state, and the lambda
        // is mutable because filtering changes that state.
        return [&, resonator = Resonator(hertz(0), q)](double in, std::size_t frame) mutable {
            resonator.tune(hertz(toSeconds(frame)));
            return pick(in, resonator(in));
        };
    });
}

// The band is a template argument, so each choice becomes a plain function that fits the Effect
// pointer.
template <double Resonator::Bands::*BAND>
void pass(Clip& clip, Line& line) {
    const Curve hertz = line.curve("hz", HERTZ);
    const double q = line.number("q", Q, Resonator::FLAT_Q);
    resonate(clip, hertz, q, [](double, const Resonator::Bands& bands) { return bands.*BAND; });
}

void boost(Clip& clip, Line& line) {
    const Curve hertz = line.curve("hz", HERTZ);
    // At the tuned frequency the band is as loud as the input, so adding gain - 1 of it gives the
    // gain asked for: 20 dB adds 9 times the band for 10 in total. A negative level subtracts.
    const double extra = fromDecibels(line.number("db", DECIBELS)) - 1;
    const double q = line.number("q", Q, 1);
    resonate(clip, hertz, q, [=](double in, const Resonator::Bands& bands) { return in + extra * bands.band; });
}

/// With a delay of milliseconds it is a pipe, and a feedback below zero opens the pipe's far end.
void echo(Clip& clip, Line& line) {
    const double seconds = line.number("seconds", SECONDS);
    const double feedback = line.number("feedback", FEEDBACK);
    const double cutoff = line.number("hz", HERTZ, 3000);
    clip.process([=](std::size_t) {
        return [=, delay = Delay(seconds, cutoff)](double in, std::size_t) mutable {
            // The delay is fed with the output, so the echoes repeat: a feedback of 0.5 gives 0.5,
            // then 0.25, before the loss of treble. The range stops short of 1 so that they die
            // away.
            const double out = in + feedback * delay.output();
            delay.feed(out);
            return out;
        };
    });
}

/// Eight delays that feed one another. The two sides differ in their lengths, which spreads the tail.
class Room {
public:
    Room(double decaySeconds, std::size_t side) {
        for (const double length : {0.0231, 0.0293, 0.0367, 0.0419, 0.0533, 0.0611, 0.0719, 0.0839}) {
            const double seconds = side == 0 ? length : length * 1.063;
            // A longer path loses more per pass, so that they all fade by 60 dB in the same time.
            // With a decay of 1 s, the path of 0.0231 s loses 1.4 dB each time and keeps 0.85.
            paths_.push_back({Delay(seconds, CUTOFF), fromDecibels(-60 * seconds / decaySeconds)});
        }
    }

    double operator()(double in) {
        // The outputs are summed before any path is fed, because feeding changes a path's output.
        double sum = 0;
        for (const Path& path : paths_)
            sum += path.delay.output();
        // With eight paths this is a quarter of the sum. Taking twice the mean from each output
        // mixes the paths without changing their total energy, so the decay is left to `kept` and
        // the delays' loss of treble.
        const double shared = 2 * sum / static_cast<double>(paths_.size());
        double input = bassCut_(in).high;
        for (Path& path : paths_) {
            path.delay.feed(input + path.kept * (path.delay.output() - shared));
            // Neighbouring paths get the input with opposite signs.
            input = -input;
        }
        return shared;
    }

private:
    static constexpr double CUTOFF = 6000; // Hz

    struct Path {
        Delay delay;
        double kept;
    };

    std::vector<Path> paths_;
    // Keeps sound below about 200 Hz from building up in the tail; the dry signal in reverb is not
    // cut.
    Resonator bassCut_{200};
};

void reverb(Clip& clip, Line& line) {
    const double seconds = line.number("seconds", {0.05, 4});
    const double wet = line.number("wet", SHARE);
    clip.process([=](std::size_t side) {
        return [=, room = Room(seconds, side)](double in, std::size_t) mutable { return in + wet * room(in); };
    });
}

/// Rounds the peaks off. The amount counts from the highest of them, so the level so far does not matter.
void drive(Clip& clip, Line& line) {
    // Scales the highest peak to `amount` before the tanh, so an amount of 1 brings it to 0.76.
    // The floor of 1e-9 avoids dividing by zero for a silent clip.
    const double gain = line.number("amount", {0.1, 100}) / std::max(clip.peak(), 1e-9);
    clip.process([=](std::size_t) { return [=](double in, std::size_t) { return std::tanh(gain * in); }; });
}

void envelope(Clip& clip, Line& line) {
    shape(clip, line.curve("gain", {0, 100}));
}

/// A blow: up at once, and 60 dB down after `seconds`.
void decay(Clip& clip, Line& line) {
    const double seconds = line.number("seconds", SECONDS);
    const double attack = line.number("attack", SECONDS, 0.001);
    // The fall is counted from time 0, not from the end of the attack. With `seconds` at 0.5, the
    // gain is -30 dB after 0.25 s.
    shape(clip, [=](double time) { return std::min(time / attack, 1.0) * fromDecibels(-60 * time / seconds); });
}

void flutter(Clip& clip, Line& line) {
    const double hertz = line.number("hz", HERTZ);
    const double depth = line.number("depth", SHARE);
    // Starts at full gain and dips to 1 - depth halfway through each period: at 5 Hz and a depth
    // of 0.4, it is 1 at 0 s and 0.6 at 0.1 s.
    shape(clip, [=](double time) { return 1 - depth * (1 - std::cos(2 * PI * hertz * time)) / 2; });
}

void level(Clip& clip, Line& line) {
    setLevel(clip, line.number("db", DECIBELS));
}

} // namespace

Effect findEffect(std::string_view name) {
    // Built on the first call and then kept. The keys are views of string literals, which last as
    // long as the program.
    static const std::map<std::string_view, Effect> EFFECTS{
        {"lowpass", pass<&Resonator::Bands::low>},
        {"bandpass", pass<&Resonator::Bands::band>},
        {"highpass", pass<&Resonator::Bands::high>},
        {"boost", boost},
        {"echo", echo},
        {"reverb", reverb},
        {"drive", drive},
        {"envelope", envelope},
        {"decay", decay},
        {"flutter", flutter},
        {"level", level},
    };
    const auto found = EFFECTS.find(name);
    return found == EFFECTS.end() ? nullptr : found->second;
}

} // namespace vrombo::bake
