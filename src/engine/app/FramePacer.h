#pragma once

namespace vrombo {

/// Keeps frames on a fixed beat, whatever the screen's rate. The race moves one step per frame, so a machine that
/// cannot draw them all leaves pictures out rather than slow the game down. Times are seconds on any steady clock.
class FramePacer {
public:
    FramePacer(double period, double now) : period_(period), due_(now) {}

    /// Schedules the next frame and gives the time by which it follows the one before: one period, or more after a
    /// stall too long to catch up on.
    double nextFrame(double now);
    /// When the scheduled frame is to start.
    double due() const { return due_; }

    /// Whether the frame that has just been updated should be drawn.
    bool shouldDraw(double now);

private:
    double period_;
    double due_;
    int skipped_ = 0;
};

} // namespace vrombo
