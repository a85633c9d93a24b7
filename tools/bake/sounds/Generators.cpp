#include "bake/sounds/Generators.h"

#include "base/Math.h"

#include <cmath>

namespace vrombo::bake {
namespace {

constexpr Range PER_SECOND{0, 2000};

void noise(Clip& clip, Line&, Random& random) {
    for (std::size_t i = 0; i < clip.size(); ++i)
        clip.add(i, random.uniform(-1, 1));
}

/// A sine, or with `bright` all its harmonics, each that much weaker than the one below.
void tone(Clip& clip, Line& line, Random&) {
    const Curve hertz = line.curve("hz", HERTZ);
    const double bright = line.number("bright", {0, 0.95}, 0);
    const double vibrato = line.number("vibrato", SHARE, 0);
    constexpr double VIBRATO_RATE = 7; // Hz
    double phase = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double time = toSeconds(i);
        clip.add(i, std::sin(phase) / (1 + bright * bright - 2 * bright * std::cos(phase)));
        phase += 2 * PI * hertz(time) * (1 + vibrato * std::sin(2 * PI * VIBRATO_RATE * time)) / SAMPLE_RATE;
    }
}

/// One mode of a struck body, 60 dB down after `seconds`.
void strike(Clip& clip, std::size_t start, double hertz, double seconds, double left, double right) {
    const double kept = fromDecibels(-60 / (seconds * SAMPLE_RATE));
    double gain = 1;
    for (std::size_t i = 0; i < toFrames(1.3 * seconds); ++i, gain *= kept) {
        const double value = gain * std::sin(2 * PI * hertz * toSeconds(i));
        clip.add(start + i, left * value, right * value);
    }
}

/// A struck body. Its higher modes are weaker and die sooner than the first.
void ring(Clip& clip, Line& line, Random& random) {
    const std::vector<double> modes = line.numbers("hz", HERTZ);
    const double seconds = line.number("seconds", SECONDS);
    for (const double hertz : modes) {
        const double share = std::sqrt(modes.front() / hertz);
        const double gain = random.below(2) == 0 ? share : -share;
        strike(clip, 0, hertz, seconds * share, gain, gain);
    }
}

/// Many small bodies struck at random: gravel, splinters, sparks.
void debris(Clip& clip, Line& line, Random& random) {
    const Curve rate = line.curve("rate", PER_SECOND);
    const double low = line.number("low", {1, 8000});
    const double high = line.number("high", {1, 8000});
    const double seconds = line.number("seconds", SECONDS);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        if (random.uniform() * SAMPLE_RATE >= rate(toSeconds(i)))
            continue;
        const double hertz = low * std::pow(high / low, random.uniform());
        const double gain = fromDecibels(random.uniform(-14, 0));
        const double pan = random.uniform(-0.6, 0.6);
        for (const double mode : {1.0, random.uniform(1.3, 1.7), random.uniform(2.0, 2.6)})
            strike(clip, i, hertz * mode, seconds / mode, gain * (1 - pan) / mode, gain * (1 + pan) / mode);
    }
}

/// The puff of one opening exhaust valve: a steep rise of pressure, a slower fall, and the hiss of the gas.
void puff(Clip& clip, std::size_t start, double strength, double width, double hiss, Random& random) {
    for (std::size_t i = 0; i < toFrames(24 * width); ++i) {
        const double x = toSeconds(i) / width;
        const double gas = x / 3 * std::exp(1 - x / 3) * random.uniform(-1, 1);
        clip.add(start + i, strength * (x * std::exp(1 - x) + hiss * gas));
    }
}

/// What a twin sends into its exhaust. Every second firing is late and weak by `lope`; `rough` makes each differ.
void firing(Clip& clip, Line& line, Random& random) {
    const Curve rate = line.curve("rate", {1, 500});
    const Curve load = line.curve("load", SHARE, 1);
    const double lope = line.number("lope", {0, 0.5}, 0);
    const double rough = line.number("rough", {0, 0.5}, 0);
    const double hiss = line.number("hiss", {0, 4}, 0);
    constexpr double IDLE_WIDTH = 0.0008;    // s
    constexpr double LOADED_WIDTH = 0.00022; // s

    double time = 0;
    // Stops half a beat early, or a loop would fire twice at its seam.
    for (int count = 0; time + 0.5 / rate(time) < toSeconds(clip.size()); ++count) {
        const double lag = count % 2 * lope;
        const double start = time + (lag + rough * random.uniform(0, 0.15)) / rate(time) / 2;
        const double strength = std::lerp(0.4, 1.0, load(time)) * (1 - lag) * (1 + rough * random.uniform(-1, 1));
        puff(clip, toFrames(start), strength, std::lerp(IDLE_WIDTH, LOADED_WIDTH, load(time)), hiss, random);
        time += 1 / rate(time);
    }
}

} // namespace

Generator findGenerator(std::string_view name) {
    static const std::map<std::string_view, Generator> GENERATORS{
        {"noise", noise}, {"tone", tone}, {"ring", ring}, {"debris", debris}, {"firing", firing},
    };
    const auto found = GENERATORS.find(name);
    return found == GENERATORS.end() ? nullptr : found->second;
}

} // namespace vrombo::bake
