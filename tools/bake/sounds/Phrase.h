#pragma once

#include <string_view>
#include <vector>

namespace vrombo::bake {

struct Note {
    double start;  // bars
    double length; // bars
    int key;       ///< as in MIDI: 60 is c4
    int velocity;
};

/// Whole bars of music for one player.
class Phrase {
public:
    /// Adds written bars, with `|` between them. The steps of a bar share its time equally. A step is a note (`c4`,
    /// `fs4`, `bb3`), a drum (`kick`) or several joined by `+`, loud with `!` after it and soft with `?`; or `-`, which
    /// holds the step before; or `.`, a rest; or further steps in brackets. Throws an Error.
    void write(std::string_view text);
    void append(const Phrase& other, int semitones = 0);
    void restUntil(int bar) { bars_ = bar; }

    int bars() const { return bars_; }
    const std::vector<Note>& notes() const { return notes_; }

private:
    void writeSteps(std::string_view text, double start, double length);
    void writeStep(std::string_view step, double start, double length);

    std::vector<Note> notes_;
    int bars_ = 0;
    std::size_t sounding_ = 0; ///< how many of the last notes a `-` would hold
};

} // namespace vrombo::bake
