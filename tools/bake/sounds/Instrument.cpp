/*
 * Plays written music through FluidSynth into a clip. The notes become key events in frames,
 * sorted by time; a loop then walks the clip block by block, sends the events that are due, sets
 * the bend and has the synth render the next 64 frames. The synth's own clock moves on as blocks
 * are rendered, so they have to be asked for in order and without gaps.
 */
#include "bake/sounds/Instrument.h"

#include "base/Error.h"

#include <fluidsynth.h>

#include <memory>
#include <mutex>

namespace vrombo::bake {
namespace {

constexpr std::size_t BLOCK = 64;   // frames; FluidSynth starts and stops notes only between its blocks
constexpr double LONGEST_TAIL = 4;  // s
constexpr int BEND_RANGE = 24;      // semitones
// With the velocities 62, 96 and 120 that Phrase.cpp writes, a scatter of 6 stays between 56 and
// 126: within MIDI's 127 and clear of 0, which would be a release.
constexpr int VELOCITY_SCATTER = 6; // no player strikes twice alike

struct Preset {
    int bank;
    int program;
};

Preset presetOf(const std::string& name) {
    constexpr int KITS = 128;
    static const std::map<std::string_view, Preset> PRESETS{
        {"electric-piano", {0, 4}},
        {"glockenspiel", {0, 9}},
        {"vibraphone", {0, 11}},
        {"marimba", {0, 12}},
        {"xylophone", {0, 13}},
        {"organ", {0, 16}},
        {"rock-organ", {0, 18}},
        {"nylon-guitar", {0, 24}},
        {"clean-guitar", {0, 27}},
        {"overdriven-guitar", {0, 29}},
        {"distorted-guitar", {0, 30}},
        {"finger-bass", {0, 33}},
        {"picked-bass", {0, 34}},
        {"pizzicato", {0, 45}},
        {"harp", {0, 46}},
        {"timpani", {0, 47}},
        {"strings", {0, 48}},
        {"orchestra-hit", {0, 55}},
        {"trumpet", {0, 56}},
        {"trombone", {0, 57}},
        {"tuba", {0, 58}},
        {"muted-trumpet", {0, 59}},
        {"brass", {0, 61}},
        {"bassoon", {0, 70}},
        {"flute", {0, 73}},
        {"square-lead", {0, 80}},
        {"saw-lead", {0, 81}},
        {"steel-drum", {0, 114}},
        {"applause", {0, 126}},
        {"drums", {KITS, 0}},
        {"power-drums", {KITS, 16}},
    };
    const auto found = PRESETS.find(name);
    if (found == PRESETS.end())
        throw Error("there is no instrument `{}`", name);
    return found->second;
}

/// One FluidSynth with one instrument on its first channel.
class Synth {
public:
    explicit Synth(Preset preset) {
        static std::mutex setUp; // the library fills its tables when the first synth is made
        const std::scoped_lock lock(setUp);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", SAMPLE_RATE);
        for (const char* off :
             {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory", "synth.threadsafe-api"})
            fluid_settings_setint(settings_.get(), off, 0);
        synth_.reset(new_fluid_synth(settings_.get()));
        const int font = fluid_synth_sfload(synth_.get(), VROMBO_SOUND_FONT, 0);
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(synth_.get(), 0, font, preset.bank, preset.program) == FLUID_FAILED)
            throw Error("cannot load the instrument from {}", VROMBO_SOUND_FONT);
        // `bend` divides by the same range, so the two must agree, or a bend of 12 semitones would
        // not come out as an octave.
        fluid_synth_pitch_wheel_sens(synth_.get(), 0, BEND_RANGE);
    }

    /// A velocity of 0 lets the key go.
    void press(int key, int velocity) { fluid_synth_noteon(synth_.get(), 0, key, velocity); }

    void bend(double semitones) {
        constexpr int CENTRE = 8192;
        // The wheel has 14 bits, 0 to 16383. Scaling by 8191 turns 24 semitones into 16383 and -24
        // into 1; with 8192 the top would be 16384, one too many.
        fluid_synth_pitch_bend(synth_.get(), 0, CENTRE + static_cast<int>(semitones / BEND_RANGE * (CENTRE - 1)));
    }

    void addBlock(Clip& clip, std::size_t start) {
        std::array<float, BLOCK> left{};
        std::array<float, BLOCK> right{};
        fluid_synth_write_float(synth_.get(), BLOCK, left.data(), 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < BLOCK; ++i)
            clip.add(start + i, left[i], right[i]);
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them, as FluidSynth needs the
    // settings to outlive the synth.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

struct KeyEvent {
    std::size_t frame;
    int velocity; ///< before the key, so that of two events at one time the release comes first
    int key;

    // With a `hold` of 1, a repeated key is released in the very frame where it is struck again;
    // in the other order the new note would be cut off at once.
    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> eventsOf(const Phrase& music, const Tempo& tempo, double hold, Random& random) {
    std::vector<KeyEvent> events;
    for (const Note& note : music.notes()) {
        if (note.key < 0 || note.key > 127)
            throw Error("a note in bar {} is off the keyboard", static_cast<int>(note.start) + 1);
        const int velocity = note.velocity - VELOCITY_SCATTER + random.below(2 * VELOCITY_SCATTER + 1);
        events.push_back({toFrames(tempo.seconds(note.start)), velocity, note.key});
        // A note at bar 1 of length 0.25 with a `hold` of 0.92 is let go at bar 1.23, and swing
        // applies to that point too.
        events.push_back({toFrames(tempo.seconds(note.start + note.length * hold)), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

} // namespace

void perform(Clip& clip, const Phrase& music, const Tempo& tempo, Line& line, Random& random) {
    Synth synth(presetOf(line.word("instrument")));
    const std::vector<KeyEvent> events = eventsOf(music, tempo, line.number("hold", {0.05, 1}, 0.92), random);
    const Curve bend = line.curve("bend", {-BEND_RANGE, BEND_RANGE}, 0);

    auto next = events.begin();
    // A loop is played on for 4 s past its end, so that what still rings there is rendered as
    // well.
    const std::size_t end = clip.size() + (clip.loops ? toFrames(LONGEST_TAIL) : 0);
    for (std::size_t frame = 0; frame < end; frame += BLOCK) {
        // An event waits for the first block that starts at or after its frame: one at frame 100
        // is sent at 128.
        for (; next != events.end() && next->frame <= frame; ++next)
            synth.press(next->key, next->velocity);
        synth.bend(bend(toSeconds(frame)));
        synth.addBlock(clip, frame);
    }
}

} // namespace vrombo::bake
