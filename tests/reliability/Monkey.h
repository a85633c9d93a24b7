#pragma once

#include "base/Random.h"
#include "support/PlayedGame.h"

#include <array>

namespace vrombo {

/// Does to a game whatever a player, a phone and an ad service could, at random.
class Monkey {
public:
    Monkey(PlayedGame& game, Random& random) : game_(game), random_(random) {}

    /// Its doings between two frames.
    void meddle();
    /// Lets go of everything and brings the game to the front.
    void calmDown();
    /// The middle of something that listens for touches, or now and then any place at all.
    Vec2 aim();

private:
    static constexpr int FINGERS = 3;

    void changeMood();
    void useFinger();
    void useKey();
    void sendServiceEvent();

    PlayedGame& game_;
    Random& random_;
    double deedsPerFrame_ = 0;
    bool riding_ = false;
    std::array<std::optional<Vec2>, FINGERS> fingers_;
};

} // namespace vrombo
