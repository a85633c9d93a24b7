#pragma once

#include "engine/display/Shape.h"

#include <vector>

namespace vrombo {

/// The drawing of a pool: a translucent polygon whose first edge is a rolling surface.
class WaterShape : public Shape {
public:
    static constexpr double WAVE_SPEED = 50; // px/s

    /// The first two of the three or more `vertices` are the surface, from left to right.
    WaterShape(std::vector<Vec2> vertices, int theme);

    /// Moves the waves on. They keep time while nobody is looking, but are not drawn again.
    void update(double time, bool inView = true);

private:
    void redraw();
    void traceWaves();

    std::vector<Vec2> vertices_;
    std::vector<Vec2> outline_; // kept for its memory
    bool acid_;
    double waveX_ = 0; // px
};

} // namespace vrombo
