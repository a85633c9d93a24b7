#pragma once

#include "base/Vec2.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vrombo {

class MovieClip;
class Sprite;

/// Short-lived flying clips, made in advance and reused in turn, so that emitting allocates nothing.
class PartRing {
public:
    static constexpr int PART_COUNT = 60;

    /// Makes the clips, hidden, on top of `layer` from the universal set's animation `key`. `gravityY` is in px/s^2.
    void create(Sprite& layer, std::string_view key, double gravityY);

    /// Starts the next clip, even if it is still playing. Does nothing before `create`.
    void emit(Vec2 position, Vec2 velocity);
    void update(double time);

private:
    struct Part {
        std::shared_ptr<MovieClip> clip;
        Vec2 velocity;
    };

    std::vector<Part> parts_;
    std::size_t partPos_ = 0;
    double gravityY_ = 0;
    bool hasParts_ = false; ///< some clip may be playing
};

} // namespace vrombo
