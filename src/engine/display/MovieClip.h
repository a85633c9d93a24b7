#pragma once

#include "engine/display/AnimationClock.h"
#include "engine/display/Image.h"

namespace vrombo {

/// A frame animation. It starts out playing, but moves only as a clock or its owner advances it.
class MovieClip : public Image, public Animated {
public:
    /// Throws if there are no frames.
    explicit MovieClip(std::vector<TexturePtr> frames, double fps = 12);

    bool loop = true;

    /// The last frame has been shown for its full time: at every round of a loop, or once, as the clip comes to rest.
    Signal<> complete;

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    /// Pauses and rewinds.
    void stop();
    /// False once a clip that does not loop has ended, until it is rewound.
    bool isPlaying() const { return playing_ && !ended_; }

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return frame_; }
    /// Goes to the start of a frame, counted from 0.
    void setCurrentFrame(int frame);

    void advanceTime(double seconds) override;

protected:
    void onDispose() override;

private:
    void show(int frame);

    std::vector<TexturePtr> frames_;
    double fps_;
    double playhead_ = 0; // frames
    int frame_ = 0;
    bool playing_ = true;
    bool ended_ = false;
};

} // namespace vrombo
