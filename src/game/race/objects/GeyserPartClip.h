#pragma once

#include "engine/display/Image.h"

namespace vrombo {

/// One streak of a geyser's jet. It flies along its parent's x axis, shortening as it goes.
class GeyserPartClip : public Image {
public:
    /// The most by which a streak's own speed differs from `velocity`, as a share of it.
    static constexpr double SPEED_SPREAD = 0.05;

    /// Hidden until it is emitted. `velocity` is in px/s and `ttl` in seconds.
    GeyserPartClip(const TexturePtr& texture, double velocity, double ttl);

    void emit(Vec2 position);
    void update(double time);

private:
    double velocity_;
    double ttl_;
    double velX_ = 0;
    double timer_ = 0;
};

} // namespace vrombo
