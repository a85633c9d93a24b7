/*
 * Plays a list of textures by moving a fractional playhead, counted in frames, and putting the
 * frame it has reached into the inherited image. Jumps and clock steps both end in show(), which
 * alone changes the texture.
 */
#include "engine/display/MovieClip.h"

#include "base/Error.h"

namespace vrombo {
namespace {

/// Two sixtieths of a second must count as a frame at 30 a second, whichever way they were rounded.
constexpr double ROUNDING = 1e-9; // frames

} // namespace

MovieClip::MovieClip(std::vector<TexturePtr> frames, double fps)
    : Image(nullptr), frames_(std::move(frames)), fps_(fps) {
    if (frames_.empty())
        throw Error("a frame animation needs at least one frame");
    show(0);
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (disposed())
        return;
    show(std::clamp(frame, 0, numFrames() - 1));
    playhead_ = frame_;
    ended_ = false;
}

void MovieClip::advanceTime(double seconds) {
    // Written as a negated test so that NaN is refused along with zero and negative steps.
    if (!isPlaying() || disposed() || !(seconds * fps_ > 0))
        return;
    playhead_ += seconds * fps_;
    const bool completed = playhead_ + ROUNDING >= numFrames();
    // With 4 frames, a playhead of 9.5 loses floor(9.5 / 4) * 4 = 8 and goes on from 1.5.
    if (completed && loop)
        playhead_ -= std::floor((playhead_ + ROUNDING) / numFrames()) * numFrames();
    ended_ = completed && !loop;
    show(static_cast<int>(std::min(playhead_ + ROUNDING, numFrames() - 1.0)));
    // Dispatched last, so that a listener which rewinds or stops the clip is not overwritten.
    if (completed)
        complete.dispatch();
}

void MovieClip::onDispose() {
    leaveClock();
    complete.removeAll();
    frames_.clear();
    Image::onDispose();
}

void MovieClip::show(int frame) {
    frame_ = frame;
    if (texture() != frames_[frame])
        setTexture(frames_[frame]);
}

} // namespace vrombo
