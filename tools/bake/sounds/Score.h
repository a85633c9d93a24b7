#pragma once

#include "bake/sounds/Line.h"
#include "bake/sounds/Phrase.h"

namespace vrombo::bake {

/// Turns a place in the music into a time. A bar has four beats.
struct Tempo {
    double beatsPerMinute = 120;
    double swing = 0.5; ///< the share of a beat that its first eighth takes

    double seconds(double bars) const;
};

/// The named phrases of a piece, and the sections in which its parts play them.
class Score {
public:
    Tempo tempo;

    /// `phrase NAME` with a bar or more on each line below it.
    void addPhrase(Line& line);
    /// `section BARS` with lines of `PART phrase phrase+5 phrase*3 ...` below it, each repeated to fill the bars.
    void addSection(Line& line);

    int bars() const { return bars_; }

    /// All that the sections give to that part. Throws an Error when that is nothing.
    const Phrase& takePart(const std::string& name);
    /// Throws a SourceError for a part that was written and never taken.
    void checkAllPlayed() const;

private:
    struct Part {
        Phrase music;
        Path file;
        int line = 0;
        bool played = false;
    };

    Phrase chain(const Statement& statement) const;
    void addToPart(const Statement& statement, int bars);

    std::map<std::string, Phrase> phrases_;
    std::map<std::string, Part> parts_;
    int bars_ = 0;
};

} // namespace vrombo::bake
