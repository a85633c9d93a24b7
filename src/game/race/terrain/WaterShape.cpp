#include "game/race/terrain/WaterShape.h"

#include "game/data/Themes.h"

#include <cmath>

namespace vrombo {

namespace {

constexpr double WAVE_STEP = 16;        // px between two points of the surface, at least
constexpr double WAVE_HEIGHT = 4;       // px
constexpr double WAVE_NUMBER = 0.05;    // rad/px
constexpr double SURFACE_THICKNESS = 2; // px
/// Beyond this a surface gets coarser waves, so that a stray number in a level cannot eat the memory.
constexpr double MAX_WAVE_POINTS = 4096;

struct Liquid {
    Color surface;
    Color body;
    double opacity;
};

constexpr Liquid WATER{0xBFE1FF, 0x0087FF, 0.4};
constexpr Liquid ACID{0xE3FFBF, 0x74FF00, 0.65};

} // namespace

WaterShape::WaterShape(std::vector<Vec2> vertices, int theme)
    : vertices_(std::move(vertices)), acid_(theme == Themes::CYBER) {
    redraw();
}

void WaterShape::update(double time, bool inView) {
    waveX_ += WAVE_SPEED * time;
    if (inView)
        redraw();
}

void WaterShape::redraw() {
    outline_.assign(1, vertices_[0]);
    if (acid_)
        outline_.push_back(vertices_[1]);
    else
        traceWaves();
    const std::size_t surfacePoints = outline_.size();
    outline_.insert(outline_.end(), vertices_.begin() + 2, vertices_.end());

    const Liquid& liquid = acid_ ? ACID : WATER;
    clear();
    fill(outline_, liquid.body, liquid.opacity);
    stroke(std::span(outline_).first(surfacePoints), SURFACE_THICKNESS, liquid.surface);
}

void WaterShape::traceWaves() {
    const double length = vertices_[1].x - vertices_[0].x;
    const int count = static_cast<int>(std::clamp(length / WAVE_STEP, 0.0, MAX_WAVE_POINTS));
    for (int k = 1; k <= count; ++k) {
        const double along = k * length / count;
        outline_.push_back(vertices_[0] + Vec2{along, WAVE_HEIGHT * std::sin(WAVE_NUMBER * (waveX_ + along))});
    }
}

} // namespace vrombo
