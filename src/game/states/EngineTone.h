#pragma once

#include <optional>

namespace vrombo {

/// The rule by which the pitch of the engine follows the back wheel: it climbs slowly under throttle, drops with the
/// wheel at once, and dies away when the throttle is let go.
class EngineTone {
public:
    struct Tuning {
        double minPitch = 0;   ///< The playback rate with the wheel at rest.
        double deltaPitch = 0; ///< What the rate gains up to `maxAngVel`.
        double maxAngVel = 1;  ///< rad/s
        double fadeSpeed = 0;  ///< The share of the whole range that the pitch climbs or dies away by in a second.
    };

    EngineTone() = default;
    explicit EngineTone(const Tuning& tuning) : tuning_(tuning) {}

    /// Moves on by `time` seconds with the back wheel turning at `wheelSpeed` rad/s.
    void update(bool throttle, double wheelSpeed, double time);

    /// Silent until the next throttle, which picks the pitch up where it was.
    void silence() { pitchPlaying_ = false; }

    /// The playback rate, or nothing while the tone is silent.
    std::optional<double> rate() const;

private:
    Tuning tuning_;
    double prevPart_ = 0; ///< How far up its range the pitch stood in the last frame, from 0 to 1.
    bool pitchPlaying_ = false;
};

} // namespace vrombo
