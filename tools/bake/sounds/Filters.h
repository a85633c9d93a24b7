#pragma once

#include "bake/sounds/Clip.h"
#include "base/Math.h"

#include <cmath>

namespace vrombo::bake {

/// A two-pole state-variable filter, which stays stable however fast it is retuned.
class Resonator {
public:
    struct Bands {
        double low;
        double band; ///< as loud as the input at the tuned frequency
        double high;
    };

    static constexpr double FLAT_Q = 0.7071;

    explicit Resonator(double hertz, double q = FLAT_Q) : damping_(1 / q) { tune(hertz); }

    void tune(double hertz) {
        if (hertz != hertz_)
            slope_ = std::tan(PI * hertz / SAMPLE_RATE);
        hertz_ = hertz;
    }

    Bands operator()(double input) {
        const double band = (bandState_ + slope_ * (input + HUM - lowState_)) / (1 + slope_ * (slope_ + damping_));
        const double low = lowState_ + slope_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {low, damping_ * band, input - damping_ * band - low};
    }

private:
    /// Keeps the states from dying away into denormal numbers, which are very slow.
    static constexpr double HUM = 1e-20;

    double damping_;
    double hertz_ = 0;
    double slope_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

/// A delay line whose output loses its treble, as sound does between walls.
class Delay {
public:
    Delay(double seconds, double cutoffHertz)
        : line_(std::max<std::size_t>(toFrames(seconds), 1)),
          follow_(1 - std::exp(-2 * PI * cutoffHertz / SAMPLE_RATE)) {}

    double output() const { return output_; }

    void feed(double input) {
        line_[at_] = input;
        at_ = at_ + 1 == line_.size() ? 0 : at_ + 1;
        output_ += follow_ * (line_[at_] - output_);
    }

private:
    std::vector<double> line_;
    double follow_;
    std::size_t at_ = 0;
    double output_ = 0;
};

} // namespace vrombo::bake
